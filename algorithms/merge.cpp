// SPDX-License-Identifier: GPL-3.0-or-later
// Straight two-way merge through both auxiliary rows, runs of 1, 2, 4, 8, 16.
// No listing: only the moving bars and the counters show the work.
#include "algorithms/routines.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

void RunMerge(Run& run) {
    ResetRun(run);
    int a = 1;
    for (;;) {
        // Indexed by row; index 0 unused.
        int fill[3] = {0, 0, 0};
        int read[3] = {0, 0, 0};
        int target = 1;
        int inRun = 0;
        for (int j = 0; j <= 25; ++j) {
            run.board.exchange(0, j, target, fill[target]);
            ++fill[target];
            inRun = (inRun + 1) % a;
            if (inRun == 0) target = 3 - target;
        }

        bool inOrder = true;
        int runEnd = a;
        for (int j = 0; j <= 25; ++j) {
            int from;
            if (read[1] == fill[1] || read[1] == runEnd) {
                from = 2;
            } else if (read[2] == fill[2] || read[2] == runEnd) {
                from = 1;
            } else {
                const int x = run.board.countedRead(1, read[1]);
                const int y = run.board.countedRead(2, read[2]);
                from = x < y ? 1 : 2;
            }
            run.board.exchange(0, j, from, read[from]);
            ++read[from];
            if (read[1] == runEnd && read[2] == runEnd) runEnd += a;
            if (FallsAt(run, j)) inOrder = false;
        }
        a = 2 * a;
        if (inOrder) return;
    }
}

}  // namespace varno
