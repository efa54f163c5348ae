// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of the window beyond the controls' own names:
// a counter with its caption, a bar by where it stands and what it holds, a
// button by its key.
#pragma once

#include <string>
#include <string_view>

#include "app/layout.h"
#include "text/catalogue.h"

namespace varno::layout {

// A label that shows a value (a counter) is heard with the caption standing
// before it, the label named after it: "Сравнений: 38". Its caption's row,
// or nullptr for a label heard alone.
inline const Control* CaptionFor(std::string_view name) { return Find(std::string(name) + "Caption"); }

inline std::string SpokenWithCaption(const Catalogue& texts, std::string_view name, const std::string& value) {
    const Control* caption = CaptionFor(name);
    return caption ? std::string(texts(caption->caption)) + ' ' + value : value;
}

// What a screen reader says of a bar: where it stands and what it holds.
// Row -1 is the temporary slot; value 0 an empty slot.
// xgettext:c-format
inline constexpr Text kBarPosition = NC_("bar.position", "%s, позиция %d");
// xgettext:c-format
inline constexpr Text kBarValue = NC_("bar.value", "%s, значение %d");
// xgettext:c-format
inline constexpr Text kBarEmpty = NC_("bar.empty", "%s, пусто");

inline std::string BarSpoken(const Catalogue& texts, int row, int index, int value) {
    const std::string where = row < 0 ? std::string(texts(kTempName))
                                      : Fill(texts(kBarPosition), {texts(kRowNames[row]), std::to_string(index)});
    return value ? Fill(texts(kBarValue), {where, std::to_string(value)}) : Fill(texts(kBarEmpty), {where});
}

// How a button's key is told, in its hint and to a screen reader. The
// stepping buttons tell Back's key as well: in the window's layout Back is
// a key only, and they are where a user looks for it.
// xgettext:c-format
inline constexpr Text kKeyDescription = NC_("page.key", "Клавиша %s");
// xgettext:c-format
inline constexpr Text kBackKeyDescription = NC_("key.back", "шаг назад — %s");

inline std::string KeyDescription(const Catalogue& texts, const Control& c) {
    if (c.key.empty()) return {};
    std::string d = Fill(texts(kKeyDescription), {std::string(c.key)});
    if (c.command == Command::Pause || c.command == Command::Next || c.command == Command::Continue)
        d += "; " + Fill(texts(kBackKeyDescription), {std::string(ButtonOf(Command::Back).key)});
    return d;
}

}  // namespace varno::layout
