// SPDX-License-Identifier: GPL-3.0-or-later
// Shell's method with the step table: each value sinks down its chain by
// exchanges with its chain neighbour.
#include "algorithms/common.h"
#include "algorithms/routines.h"
#include "algorithms/shell_steps.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

void RunShell(Run& run) {
    ShowShellTrace(
        run, {"begin", "  for k:=1 to 5 do begin", "    shag:=a[k];", "    for i:=shag to 25 do begin",
              "      j:=i-shag;", "      while (M[j+shag]<M[j]) and (j>=0) do begin", "        Swap(M[j+shag],M[j]);",
              "        j:=j-shag;", "      end;", "    end;", "  end;", "end;"});
    ResetRun(run);
    run.trace.atLine(3);
    for (int k = 1; k <= 5; ++k) {
        run.trace.atLine(4);
        run.trace.show("K", k);
        run.trace.atLine(5);
        const int shag = kShellSteps[static_cast<std::size_t>(k - 1)];
        run.trace.show("shag", shag);
        for (int i = shag; i <= 25; ++i) {
            run.trace.atLine(6);
            run.trace.show("I", i);
            run.trace.atLine(7);
            int j = i - shag;
            run.trace.show("J", j);
            const auto showPair = [&] { HighlightAtLine(run, 8, {{0, j}, {0, j + shag}}, 30, 200, Unlight::All); };
            // Both reads come before j is looked at: below index 0 the board
            // answers 0, uncounted, which ends the chain by itself.
            const auto sinks = [&] {
                const int a = run.board.read(0, j + shag);
                const int b = run.board.read(0, j);
                return a < b && j >= 0;
            };
            showPair();
            while (sinks()) {
                run.trace.atLine(9);
                run.board.exchange(0, j + shag, 0, j);
                run.trace.atLine(10);
                j -= shag;
                run.trace.show("J", j);
                run.trace.atLine(11);
                showPair();
            }
            run.trace.atLine(12);
        }
        run.trace.atLine(13);
    }
    run.trace.atLine(14);
}

}  // namespace varno
