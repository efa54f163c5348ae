// SPDX-License-Identifier: GPL-3.0-or-later
// Straight insertion by neighbour exchanges: the value at position i moves
// down one exchange at a time while it is smaller than its left neighbour.
#include "algorithms/common.h"
#include "algorithms/routines.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

namespace {

// The while test, the lower slot read first. At j = 0 the left neighbour is
// outside the board and reads as an uncounted 0, which ends the insertion
// there without a bound test on j.
bool SmallerThanLeft(Run& run, int j) {
    const int a = run.board.read(0, j);
    const int b = run.board.read(0, j - 1);
    return a < b;
}

}  // namespace

void RunInsertion(Run& run) {
    ShowTrace(
        run, {{"I", "0"}, {"J", "0"}},
        {"procedure InsSort;", "var i,j:integer; { в данном написании }", "begin {      это модификация пузырька }",
         "  for i:=1 to 25 do begin", "    j:=i;", "    while(M[j]<M[j-1])do begin", "      Swap(M[j],M[j-1]);",
         "      J:=J-1;", "    end;", "  end;", "end;"},
        2);
    // Announced before the counters and stepping flags are reset, so a pause
    // left over from before the run stops here.
    run.trace.atLine(2);
    ResetRun(run);
    for (int i = 1; i <= 25; ++i) {
        run.trace.atLine(3);
        run.trace.show("I", i);
        int j = i;
        run.trace.atLine(4);
        run.trace.show("J", j);
        while (SmallerThanLeft(run, j)) {
            // The while line is shown only for a test that holds, once the
            // pair has been lit; the bars then glide unlit.
            HighlightAtLine(run, 5, {{0, j}, {0, j - 1}}, 100, 300, Unlight::All);
            run.trace.atLine(6);
            run.board.exchange(0, j, 0, j - 1);
            run.trace.atLine(7);
            --j;
            run.trace.show("J", j);
            run.trace.atLine(8);
        }
        run.trace.atLine(9);
    }
    run.trace.atLine(10);
}

}  // namespace varno
