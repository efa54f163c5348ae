// SPDX-License-Identifier: GPL-3.0-or-later
// Where every slot of the bar area stands, and the bar made for it: the one
// place this geometry is written down, for every screen.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "board/board.h"
#include "port/port.h"

namespace varno::layout {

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
using varno::SlotPlace;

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

// Every slot, in the order its bar is made (a later bar passes over an
// earlier one): row 0, row 1, the temporary slot, row 2.
inline constexpr std::array<Slot, kSlotCount> kBarsInOrder = [] {
    std::array<Slot, kSlotCount> all{};
    std::size_t n = 0;
    for (int row : {0, 1, -1, 2})
        for (int index = 0; index < (row < 0 ? 1 : 26); ++index) all[n++] = {row, index};
    return all;
}();

}  // namespace varno::layout
