// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/run.h"

namespace varno {

// Gives the sort routines a common fresh start and a check for a fall between neighbours in row 0,
// both working through the run's board.
void ResetRun(Run& run) {
    run.board.comparisons.reset();
    run.board.exchanges.reset();
    run.trace.resetStepping();
}

bool FallsAt(Run& run, int j) {
    if (j <= 0) return false;
    const int before = run.board.countedRead(0, j - 1);
    const int at = run.board.countedRead(0, j);
    return before > at;
}

}  // namespace varno
