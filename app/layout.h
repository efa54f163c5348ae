// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout: where every control stands and what it says. Shared
// by the Qt window and the test harness so both start from the same screen.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "toolkit/toolkit.h"

namespace varno::layout {

inline constexpr int kClientWidth = 1015;
inline constexpr int kClientHeight = 711;
inline constexpr std::string_view kCaption = "Программы сортировок";
inline constexpr std::string_view kAppTitle = "Varno";

inline constexpr int kBarWidth = 12;
inline constexpr int kEmptyHeight = 209;

struct BarPlace {
    int left;
    int top;
    int height;
    Colour colour;
};

// Where a slot's bar stands: its left and bottom edges in the bar area. Row
// -1 is the temporary slot. The one place this geometry is written down.
struct SlotPlace {
    int left;
    int bottom;
};

constexpr SlotPlace PlaceOf(int row, int index) {
    if (row < 0) return {613, 489};
    constexpr int kBottoms[] = {233, 465, 697};
    return {12 + 22 * index, kBottoms[row]};
}

// A bar as the program starts: row 0 holds 1 .. 26 in order, bar i being
// 8 (i + 1) + 1 pixels high; every other slot shows an empty bar.
constexpr BarPlace StartingBar(int row, int index) {
    const SlotPlace p = PlaceOf(row, index);
    if (row == 0) {
        const int h = 8 * (index + 1) + 1;
        return {p.left, p.bottom - h, h, Colour::Red};
    }
    return {p.left, p.bottom - kEmptyHeight, kEmptyHeight, Colour::Face};
}

// The object name of the bar made for slot (row, index), row -1 being the
// temporary slot.
inline std::string BarName(int row, int index) {
    return row < 0 ? "tempBar" : "bar_" + std::to_string(row) + "_" + std::to_string(index);
}

struct SlotId {
    int row;  // -1: the temporary slot
    int index;
};

// Every slot, in the order its bar is made (a later bar passes over an
// earlier one): row 0, row 1, the temporary slot, row 2.
inline constexpr std::array<SlotId, 79> kBarsInOrder = [] {
    std::array<SlotId, 79> all{};
    std::size_t n = 0;
    for (int row : {0, 1, -1, 2})
        for (int index = 0; index < (row < 0 ? 1 : 26); ++index) all[n++] = {row, index};
    return all;
}();

enum class Kind { Frame, Label, Button, Combo, Watch, Listing };
enum class Parent { Window, BarArea };

struct Control {
    std::string_view name;
    Kind kind;
    Parent parent;
    int left, top, width, height;
    std::string_view caption;
    std::string_view hint;
};

inline constexpr std::array<Control, 24> kControls{{
    {"barArea", Kind::Frame, Parent::Window, 0, 0, 657, 705, "", ""},
    {"sortedRowCaption", Kind::Label, Parent::BarArea, 312, 8, 110, 13, "Сортируемый массив", ""},
    {"firstAuxRowCaption", Kind::Label, Parent::BarArea, 304, 240, 149, 13, "Дополнительный массив №1", ""},
    {"tempCaptionUpper", Kind::Label, Parent::BarArea, 590, 240, 57, 13, "Временная", ""},
    {"tempCaptionLower", Kind::Label, Parent::BarArea, 586, 256, 64, 13, "Переменная", ""},
    {"secondAuxRowCaption", Kind::Label, Parent::BarArea, 304, 472, 149, 13, "Дополнительный массив №2", ""},
    {"chooserCaption", Kind::Label, Parent::Window, 664, 11, 95, 13, "Выбор сортировки", ""},
    {"chooser", Kind::Combo, Parent::Window, 768, 8, 169, 21, "", ""},
    {"start", Kind::Button, Parent::Window, 944, 8, 65, 25, "Запустить", ""},
    {"comparisonsCaption", Kind::Label, Parent::Window, 664, 36, 58, 13, "Сравнений:", ""},
    {"comparisons", Kind::Label, Parent::Window, 752, 35, 6, 13, "0", ""},
    {"exchangesCaption", Kind::Label, Parent::Window, 664, 51, 76, 13, "Перестановок:", ""},
    {"exchanges", Kind::Label, Parent::Window, 752, 51, 6, 13, "0", ""},
    {"finish", Kind::Button, Parent::Window, 792, 40, 65, 33, "Завершить", ""},
    {"ascending", Kind::Button, Parent::Window, 864, 40, 41, 33, "<<", "По возростанию"},
    {"shuffle", Kind::Button, Parent::Window, 912, 40, 41, 33, "<>", "Случайно"},
    {"descending", Kind::Button, Parent::Window, 960, 40, 41, 33, ">>", "По убыванию"},
    {"watchCaption", Kind::Label, Parent::Window, 664, 67, 66, 13, "Переменные", ""},
    {"watch", Kind::Watch, Parent::Window, 664, 81, 345, 145, "", ""},
    {"listingCaption", Kind::Label, Parent::Window, 664, 232, 77, 13, "Код процедуры", ""},
    {"pause", Kind::Button, Parent::Window, 757, 230, 75, 17, "Pause", ""},
    {"next", Kind::Button, Parent::Window, 845, 230, 75, 17, "Next", ""},
    {"continue", Kind::Button, Parent::Window, 933, 230, 75, 17, "Continue", ""},
    {"listing", Kind::Listing, Parent::Window, 664, 248, 345, 457, "", ""},
}};

// Keyboard focus order.
inline constexpr std::array<std::string_view, 11> kTabOrder{
    "chooser", "shuffle", "ascending", "descending", "start", "finish",
    "watch", "listing", "pause", "next", "continue"};

}  // namespace varno::layout
