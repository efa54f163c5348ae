// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout: where every control stands and what it says. Shared
// by the Qt window and the test harness so both start from the same screen.
#pragma once

#include <array>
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

// The starting place of bar panel `panel` (2 .. 80), relative to the bar area.
constexpr BarPlace BarAt(int panel) {
    if (panel >= 2 && panel <= 27) {
        const int i = panel - 2;
        const int h = 8 * (i + 1) + 1;
        const SlotPlace p = PlaceOf(0, i);
        return {p.left, p.bottom - h, h, Colour::Red};
    }
    const auto empty = [](SlotPlace p) { return BarPlace{p.left, p.bottom - kEmptyHeight, kEmptyHeight, Colour::Face}; };
    if (panel >= 28 && panel <= 53) return empty(PlaceOf(1, panel - 28));
    if (panel == 54) return empty(PlaceOf(-1, 0));
    return empty(PlaceOf(2, panel - 55));
}

enum class Kind { Panel, Label, Button, Combo, Watch, Listing };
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
    {"Panel1", Kind::Panel, Parent::Window, 0, 0, 657, 705, "", ""},
    {"Label1", Kind::Label, Parent::BarArea, 312, 8, 110, 13, "Сортируемый массив", ""},
    {"Label2", Kind::Label, Parent::BarArea, 304, 240, 149, 13, "Дополнительный массив №1", ""},
    {"Label3", Kind::Label, Parent::BarArea, 590, 240, 57, 13, "Временная", ""},
    {"Label4", Kind::Label, Parent::BarArea, 586, 256, 64, 13, "Переменная", ""},
    {"Label10", Kind::Label, Parent::BarArea, 304, 472, 149, 13, "Дополнительный массив №2", ""},
    {"Label5", Kind::Label, Parent::Window, 664, 11, 95, 13, "Выбор сортировки", ""},
    {"ComboBox1", Kind::Combo, Parent::Window, 768, 8, 169, 21, "", ""},
    {"Button4", Kind::Button, Parent::Window, 944, 8, 65, 25, "Запустить", ""},
    {"Label6", Kind::Label, Parent::Window, 664, 36, 58, 13, "Сравнений:", ""},
    {"Label8", Kind::Label, Parent::Window, 752, 35, 6, 13, "0", ""},
    {"Label7", Kind::Label, Parent::Window, 664, 51, 76, 13, "Перестановок:", ""},
    {"Label9", Kind::Label, Parent::Window, 752, 51, 6, 13, "0", ""},
    {"Button5", Kind::Button, Parent::Window, 792, 40, 65, 33, "Завершить", ""},
    {"Button2", Kind::Button, Parent::Window, 864, 40, 41, 33, "<<", "По возростанию"},
    {"Button1", Kind::Button, Parent::Window, 912, 40, 41, 33, "<>", "Случайно"},
    {"Button3", Kind::Button, Parent::Window, 960, 40, 41, 33, ">>", "По убыванию"},
    {"Label11", Kind::Label, Parent::Window, 664, 67, 66, 13, "Переменные", ""},
    {"ValueListEditor1", Kind::Watch, Parent::Window, 664, 81, 345, 145, "", ""},
    {"Label12", Kind::Label, Parent::Window, 664, 232, 77, 13, "Код процедуры", ""},
    {"Button6", Kind::Button, Parent::Window, 757, 230, 75, 17, "Pause", ""},
    {"Button7", Kind::Button, Parent::Window, 845, 230, 75, 17, "Next", ""},
    {"Button8", Kind::Button, Parent::Window, 933, 230, 75, 17, "Continue", ""},
    {"CheckListBox1", Kind::Listing, Parent::Window, 664, 248, 345, 457, "", ""},
}};

// Keyboard focus order.
inline constexpr std::array<std::string_view, 11> kTabOrder{
    "ComboBox1", "Button1", "Button2", "Button3", "Button4", "Button5",
    "ValueListEditor1", "CheckListBox1", "Button6", "Button7", "Button8"};

}  // namespace varno::layout
