// SPDX-License-Identifier: GPL-3.0-or-later
// All program state in one object, so every test can start from a fresh
// program. The window (or the test harness) owns it and the controls; the
// board, the tracer, the routines and the commands receive it by reference.
#pragma once

#include <array>
#include <cstdint>

#include "toolkit/toolkit.h"

namespace varno {

struct Cell {
    std::int32_t Value = 0;       // 0 empty, else 1..26
    BarControl* Bar = nullptr;    // the panel drawing this slot; owned by the window
    std::int32_t Glow = 0;        // fade ticks left; -1 when not lit
};

inline constexpr int kRows = 3;
inline constexpr int kCols = 26;
inline constexpr int kTempRow = -1;

// The controls that the logic needs, bound by the window under their names.
struct Controls {
    std::array<BarControl*, 81> Panel{};    // Panel2 .. Panel80 at their numbers
    LabelControl* Label8 = nullptr;         // comparison counter
    LabelControl* Label9 = nullptr;         // exchange counter
    std::array<ButtonControl*, 9> Button{}; // Button1 .. Button8 at their numbers
    ListingControl* CheckListBox1 = nullptr;
    WatchControl* ValueListEditor1 = nullptr;
    ChooserControl* ComboBox1 = nullptr;
};

struct Context {
    Context(Toolkit& toolkit, const Controls& controls) : tk(toolkit), ui(controls) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Toolkit& tk;
    Controls ui;

    Cell Board[kRows][kCols];
    Cell TempCell;

    bool Animate = false;
    bool Paused = false;
    bool Proceed = false;

    std::uint32_t RandSeed = 0;

    // Command bookkeeping: a run or preset is under way (Start's or a preset's
    // handler is on the stack), and a close was asked for meanwhile.
    bool Busy = false;
    bool ClosePending = false;

    // How many times Finish has been clicked since program start, so a
    // routine that switches Animate off for a moment can tell whether the
    // user finished the run meanwhile.
    long Finishes = 0;

    // Observation only: how deep the tracer's waits are nested right now and
    // how many have begun since program start.
    int WaitDepth = 0;
    long WaitsBegun = 0;
};

}  // namespace varno
