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
bool SmallerThanLeft(Context& ctx, int j) {
    const int a = ReadCell(ctx, 0, j);
    const int b = ReadCell(ctx, 0, j - 1);
    return a < b;
}

}  // namespace

void RunInsertion(Context& ctx) {
    ShowTrace(ctx, {{"I", "0"}, {"J", "0"}},
              {"procedure InsSort;", "var i,j:integer; { в данном написании }",
               "begin {      это модификация пузырька }", "  for i:=1 to 25 do begin", "    j:=i;",
               "    while(M[j]<M[j-1])do begin", "      Swap(M[j],M[j-1]);", "      J:=J-1;", "    end;", "  end;",
               "end;"},
              2);
    // Announced before the counters and stepping flags are reset, so a Paused
    // left over from before the run stops here.
    AtLine(ctx, 2);
    ResetRun(ctx);
    for (int i = 1; i <= 25; ++i) {
        AtLine(ctx, 3);
        ShowVar(ctx, "I", i);
        int j = i;
        AtLine(ctx, 4);
        ShowVar(ctx, "J", j);
        while (SmallerThanLeft(ctx, j)) {
            // The while line is shown only for a test that holds, once the
            // pair has been lit; the bars then glide unlit.
            HighlightAtLine(ctx, 5, {{0, j}, {0, j - 1}}, 100, 300, Unlight::All);
            AtLine(ctx, 6);
            ExchangeCells(ctx, 0, j, 0, j - 1);
            AtLine(ctx, 7);
            --j;
            ShowVar(ctx, "J", j);
            AtLine(ctx, 8);
        }
        AtLine(ctx, 9);
    }
    AtLine(ctx, 10);
}

}  // namespace varno
