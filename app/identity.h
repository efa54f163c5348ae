// SPDX-License-Identifier: GPL-3.0-or-later
// What the program says of itself outside its window, in the catalogue like
// every other text: the desktop's menu entry and the software centre's
// listing, the page's title, <noscript> and manifests. The build writes
// those files in every language from templates that name these texts
// (cmake/identity_files.cmake); tests/app/identity_test.cpp holds what it wrote
// to the catalogue.
#pragma once

#include "app/layout.h"
#include "text/text.h"

namespace varno::identity {

// The window's title names the program wherever a full name is shown.
inline constexpr Text kName = layout::kCaption;
inline constexpr Text kShortName = NC_("app.short_name", "Сортировки");
inline constexpr Text kGenericName = NC_("app.generic_name", "Алгоритмы сортировки");
inline constexpr Text kSummary = NC_("app.summary", "Показывает шаг за шагом, как работают алгоритмы сортировки");
inline constexpr Text kComment =
    NC_("app.comment", "Показывает шаг за шагом, как работают пятнадцать классических алгоритмов сортировки");
// TRANSLATORS: the words a desktop's search finds the program by, each one
// followed by a semicolon.
inline constexpr Text kKeywords = NC_("app.keywords", "сортировка;алгоритм;пузырёк;Хоара;Шелла;слияние;");
inline constexpr Text kDescription =
    NC_("app.description",
        "Учебная программа: пятнадцать классических алгоритмов сортировки на 26 столбиках, с текстом процедуры, "
        "точками останова, пошаговым выполнением, таблицей переменных и счётчиками сравнений и перестановок.");
inline constexpr Text kNoScript = NC_("page.noscript", "Эта страница работает только с включённым JavaScript.");

}  // namespace varno::identity
