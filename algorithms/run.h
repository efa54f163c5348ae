// SPDX-License-Identifier: GPL-3.0-or-later
// What a sort routine works with, and nothing more: the board, the trace,
// the mode of the run, the clock for its pauses and the generator.
#pragma once

#include "algorithms/random.h"
#include "board/board.h"
#include "port/run_mode.h"
#include "port/port.h"
#include "text/catalogue.h"
#include "tracer/tracer.h"

namespace varno {

struct Run {
    Toolkit& toolkit;
    RunMode& mode;
    Board& board;
    Tracer& trace;
    Generator& random;
    // The language of the listing's comments and the watch's own captions.
    Catalogue texts = {};

    // Whether the run's lines, watch and lights are kept (a replay keeps
    // them too, unseen).
    bool traced() const { return mode.traced(); }
    // A routine's own pause, in milliseconds; no time at all unless shown.
    void sleep(int ms) {
        if (mode.shown()) toolkit.sleep(ms);
    }
};

// A run starts counting and stepping afresh: both counters 0, not paused.
void ResetRun(Run& run);

// Whether row 0 falls from index j - 1 to j (never at j = 0), as the merges
// check their result. Reads both slots, counted, whatever the caller
// already knows.
bool FallsAt(Run& run, int j);

}  // namespace varno
