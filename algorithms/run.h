// SPDX-License-Identifier: GPL-3.0-or-later
// What a sort routine works with, and nothing more: the board, the trace,
// the mode of the run, the clock for its pauses and the generator.
#pragma once

#include "algorithms/random.h"
#include "board/board.h"
#include "port/run_mode.h"
#include "port/port.h"
#include "tracer/tracer.h"

namespace varno {

struct Run {
    Toolkit& toolkit;
    RunMode& mode;
    Board& board;
    Tracer& trace;
    Generator& random;

    bool animated() const { return mode.animated(); }
    // A routine's own pause, in milliseconds.
    void sleep(int ms) { toolkit.sleep(ms); }
};

// A run starts counting and stepping afresh: both counters 0, not paused.
void ResetRun(Run& run);

}  // namespace varno
