// SPDX-License-Identifier: GPL-3.0-or-later
// What the program says of itself outside its window, in the catalogue like
// every other text: the desktop's menu entry and the software centre's
// listing (data/), the page's title, <noscript> and manifest. Those files
// are written by hand in each language; tests/app/identity_test.cpp holds them
// to these texts and their translations.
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
inline constexpr Text kNoScript = NC_("page.noscript", "Эта страница работает только с включённым JavaScript.");

}  // namespace varno::identity
