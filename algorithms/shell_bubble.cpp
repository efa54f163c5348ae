// SPDX-License-Identifier: GPL-3.0-or-later
// Shell's method with a halving gap; every walk goes down to the front of
// its chain, exchanging each out-of-order pair on the way.
#include "algorithms/common.h"
#include "algorithms/routines.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

void RunShellBubble(Run& run) {
    // Line 9 says M[I+M-1] on purpose; the pair compared is the one line 10 swaps.
    ShowTrace(run, {{"I", "0"}, {"J", "0"}, {"K", "0"}, {"N", "0"}},
              {"procedure ShSort;", "Var I,J,K,N:Integer;", "begin", "  N:=26 div 2;", "  While N<>0 do begin",
               "    K:=26-N;", "    For J:=1 to K do begin", "      I:=J;", "      While I>=1 do begin",
               "        If M[I-1]>M[I+M-1] then", "          Swap(M[I-1],M[I+N-1]);", "        I:=I-N;", "      end;",
               "    end;", "    N:=N div 2;", "  end;", "end;"},
              2);
    // Announced before ResetRun, so a pause left from before the run stops here.
    run.trace.atLine(2);
    ResetRun(run);
    int n = 13;
    run.trace.show("N", "13");
    run.trace.atLine(3);
    while (n != 0) {
        run.trace.atLine(4);
        const int k = 26 - n;
        run.trace.show("K", k);
        run.trace.atLine(5);
        for (int j = 1; j <= k; ++j) {
            run.trace.show("J", j);
            run.trace.atLine(6);
            int i = j;
            run.trace.show("I", i);
            run.trace.atLine(7);
            while (i >= 1) {
                run.trace.atLine(8);
                HighlightAtLine(run, 9, {{0, i - 1}, {0, i + n - 1}}, 30, 200, Unlight::All);
                const int a = run.board.read(0, i - 1);
                const int b = run.board.read(0, i + n - 1);
                if (a > b) {
                    run.trace.atLine(10);
                    run.board.exchange(0, i - 1, 0, i + n - 1);
                }
                run.trace.atLine(11);
                i -= n;
                run.trace.show("I", i);
                run.trace.atLine(12);
            }
            run.trace.atLine(13);
        }
        run.trace.atLine(14);
        n /= 2;
        run.trace.show("N", n);
        run.trace.atLine(15);
    }
    run.trace.atLine(16);
}

}  // namespace varno
