// SPDX-License-Identifier: GPL-3.0-or-later
// Merge with row 1 as a queue and row 2 as a stack: a falling stretch of row 0
// goes onto the stack and comes back off it rising. No listing.
#include "algorithms/routines.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

void RunReverseMerge(Run& run) {
    ResetRun(run);
    bool inOrder;
    do {
        int top = 0;  // fill count of the stack until the merge, then its top
        int fill = 1;
        int read = 0;
        int previous = run.board.countedRead(0, 0);
        run.board.exchange(0, 0, 1, 0);
        for (int i = 1; i <= 25; ++i) {
            const int v = run.board.countedRead(0, i);
            if (previous < v) {
                previous = run.board.countedRead(0, i);
                run.board.exchange(0, i, 1, fill);
                ++fill;
            } else {
                previous = run.board.countedRead(0, i);
                run.board.exchange(0, i, 2, top);
                ++top;
            }
        }
        top = top - 1;

        inOrder = true;
        for (int j = 0; j <= 25; ++j) {
            if (read == fill) {
                run.board.exchange(0, j, 2, top);
                --top;
            } else if (top < 0) {
                run.board.exchange(0, j, 1, read);
                ++read;
            } else {
                const int x = run.board.countedRead(1, read);
                const int y = run.board.countedRead(2, top);
                if (x < y) {
                    run.board.exchange(0, j, 1, read);
                    ++read;
                } else {
                    run.board.exchange(0, j, 2, top);
                    --top;
                }
            }
            if (FallsAt(run, j)) inOrder = false;
        }
    } while (!inOrder);
}

}  // namespace varno
