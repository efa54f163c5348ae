// SPDX-License-Identifier: GPL-3.0-or-later
// The board: three rows of 26 slots and the temporary slot, each shown by a
// bar, with the highlights that fade and the two counters.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "board/counter.h"
#include "port/run_mode.h"
#include "port/port.h"

namespace varno {

struct Cell {
    std::int32_t value = 0;     // 0 empty, else 1..26
    BarControl* bar = nullptr;  // the bar drawing this slot; owned by the window
    std::int32_t glow = 0;      // fade ticks left; -1 when not lit
    bool operator==(const Cell&) const = default;
};

inline constexpr int kRows = 3;
inline constexpr int kCols = 26;
inline constexpr int kTempRow = -1;
// Every slot: the three rows and the temporary slot.
inline constexpr int kSlotCount = kRows * kCols + 1;

// Row 0 is the row being sorted, rows 1 and 2 are the auxiliary rows.
inline constexpr int kRowBeingSorted = 0;

// A slot of the board by row and index (row kTempRow: the temporary slot).
struct Slot {
    int row;
    int index;
};

// Where a slot's bar stands: its left and bottom edges in the bar area.
struct SlotPlace {
    int left;
    int bottom;
};

// What the board is shown by: a bar per slot, where each slot stands, and
// the counters' labels.
struct BoardViews {
    std::array<std::array<BarControl*, kCols>, kRows> bars{};
    BarControl* tempBar = nullptr;
    std::array<std::array<SlotPlace, kCols>, kRows> places{};
    SlotPlace tempPlace{};
    LabelControl* comparisons = nullptr;
    LabelControl* exchanges = nullptr;

    // The bar made for a slot.
    BarControl*& bar(Slot s) {
        return s.row == kTempRow ? tempBar : bars[static_cast<std::size_t>(s.row)][static_cast<std::size_t>(s.index)];
    }
    BarControl* bar(Slot s) const {
        return s.row == kTempRow ? tempBar : bars[static_cast<std::size_t>(s.row)][static_cast<std::size_t>(s.index)];
    }
    SlotPlace& place(Slot s) {
        return s.row == kTempRow ? tempPlace
                                 : places[static_cast<std::size_t>(s.row)][static_cast<std::size_t>(s.index)];
    }
    SlotPlace place(Slot s) const {
        return s.row == kTempRow ? tempPlace
                                 : places[static_cast<std::size_t>(s.row)][static_cast<std::size_t>(s.index)];
    }
};

// Everything the board holds, as a value: every slot (its value, its bar and
// its light) and both counts.
struct BoardState {
    std::array<Cell, kSlotCount> cells{};  // the temporary slot, then row by row
    std::optional<long long> comparisons;
    std::optional<long long> exchanges;
    bool operator==(const BoardState&) const = default;
};

class Board {
public:
    // Row 0 holds 1 .. 26 in order, the other slots are empty. The board
    // keeps the controls it is given; they must outlive it.
    Board(Toolkit& toolkit, const RunMode& mode, const BoardViews& views);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // The slot named by (row, index), or nullptr when the request is outside
    // the board. Row -1 is the temporary slot whatever the index.
    Cell* cellAt(int row, int index);
    Cell& temp() { return temp_; }
    const Cell& temp() const { return temp_; }
    Cell& at(int row, int index) { return rows_[row][index]; }
    const Cell& at(int row, int index) const { return rows_[row][index]; }

    // A routine's look at a slot: counted as a comparison while the run is
    // counted.
    std::int32_t countedRead(int row, int index);
    void glow(int row, int index, int ticks);
    void dim(int row, int index);
    void dimAll();
    // One beat of the fade timer: every highlight a tick nearer its end.
    void fadeTick();
    // Whether any slot still has a highlight for the fade tick to end.
    bool anyLit() const;

    // Swaps two slots; shown, the bars glide to their new places; counted,
    // the exchange is counted (a move into the temporary slot is not).
    void exchange(int row1, int index1, int row2, int index2);

    // The whole board as a value, and the board set back to one (drawn only
    // while the run is).
    BoardState state() const;
    void restore(const BoardState& state);
    // Every bar to its slot's place in its colour, and both counts.
    void draw();

    Counter comparisons;
    Counter exchanges;

private:
    template <class F>
    void forEachSlot(F&& f);

    Toolkit& toolkit_;
    const RunMode& mode_;
    Cell rows_[kRows][kCols];
    Cell temp_;
    std::array<std::array<SlotPlace, kCols>, kRows> places_;
    SlotPlace tempPlace_;
};

Colour RestColour(const Cell& c);

// Frames of a glide over the given horizontal distance, F + 1.
int GlideFrames(int dx);

// A glide shows one frame per tick of a 64 Hz frame clock: slow enough to be
// followed by eye, and the pace the bars were first drawn for.
inline constexpr Micros kGlideTickMicros = 15'625;

// The n-th tick after a glide that began at `start`.
Micros GlideTick(Micros start, int n);

}  // namespace varno
