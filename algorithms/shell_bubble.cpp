// SPDX-License-Identifier: GPL-3.0-or-later
// Shell's method with a halving gap; every walk goes down to the front of
// its chain, exchanging each out-of-order pair on the way.
#include "algorithms/common.h"
#include "algorithms/routines.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

void RunShellBubble(Context& ctx) {
    // Line 9 says M[I+M-1] on purpose; the pair compared is the one line 10 swaps.
    ShowTrace(ctx, {{"I", "0"}, {"J", "0"}, {"K", "0"}, {"N", "0"}},
              {"procedure ShSort;", "Var I,J,K,N:Integer;", "begin", "  N:=26 div 2;", "  While N<>0 do begin",
               "    K:=26-N;", "    For J:=1 to K do begin", "      I:=J;", "      While I>=1 do begin",
               "        If M[I-1]>M[I+M-1] then", "          Swap(M[I-1],M[I+N-1]);", "        I:=I-N;",
               "      end;", "    end;", "    N:=N div 2;", "  end;", "end;"},
              2);
    // Announced before ResetRun, so a Paused left from before the run stops here.
    AtLine(ctx, 2);
    ResetRun(ctx);
    int n = 13;
    ShowVar(ctx, "N", "13");
    AtLine(ctx, 3);
    while (n != 0) {
        AtLine(ctx, 4);
        const int k = 26 - n;
        ShowVar(ctx, "K", k);
        AtLine(ctx, 5);
        for (int j = 1; j <= k; ++j) {
            ShowVar(ctx, "J", j);
            AtLine(ctx, 6);
            int i = j;
            ShowVar(ctx, "I", i);
            AtLine(ctx, 7);
            while (i >= 1) {
                AtLine(ctx, 8);
                HighlightAtLine(ctx, 9, {{0, i - 1}, {0, i + n - 1}}, 30, 200, Unlight::All);
                const int a = ReadCell(ctx, 0, i - 1);
                const int b = ReadCell(ctx, 0, i + n - 1);
                if (a > b) {
                    AtLine(ctx, 10);
                    ExchangeCells(ctx, 0, i - 1, 0, i + n - 1);
                }
                AtLine(ctx, 11);
                i -= n;
                ShowVar(ctx, "I", i);
                AtLine(ctx, 12);
            }
            AtLine(ctx, 13);
        }
        AtLine(ctx, 14);
        n /= 2;
        ShowVar(ctx, "N", n);
        AtLine(ctx, 15);
    }
    AtLine(ctx, 16);
}

}  // namespace varno
