// SPDX-License-Identifier: GPL-3.0-or-later
// Shell's method with the step table, moving the value being inserted out
// to the temporary slot and shifting the larger chain values up into the gap.
#include "algorithms/common.h"
#include "algorithms/routines.h"
#include "algorithms/shell_steps.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

void RunShellTemp(Run& run) {
    ShowShellTrace(run, {"begin", "  for k:=1 to 5 do begin", "    shag:=a[k];", "    for i:=shag to 25 do begin",
                         "      GTemp:=M[i];", "      j:=i-shag;", "      while (GTemp<M[j]) and (j>=0) do begin",
                         "        M[j+shag]:=M[j];", "        j:=j-shag;", "      end;", "      M[j+shag]:=GTemp",
                         "    end;", "  end;", "end;"});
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
            HighlightAtLine(run, 7, {{0, i}}, 30, 200, Unlight::All);
            // Temporary slot second: the trip out is not counted.
            run.board.exchange(0, i, kTempRow, 0);
            run.trace.atLine(8);
            int j = i - shag;
            run.trace.show("J", j);
            const auto showGap = [&] {
                HighlightAtLine(run, 9, {{kTempRow, 0}, {0, j}, {0, j + shag}}, 30, 200, Unlight::All);
            };
            // Both reads come before j is looked at: below index 0 the board
            // answers 0, uncounted, which ends the chain by itself.
            const auto shifts = [&] {
                const int t = run.board.read(kTempRow, 0);
                const int b = run.board.read(0, j);
                return t < b && j >= 0;
            };
            showGap();
            while (shifts()) {
                run.trace.atLine(10);
                run.board.exchange(0, j + shag, 0, j);
                run.trace.atLine(11);
                j -= shag;
                run.trace.show("J", j);
                run.trace.atLine(12);
                showGap();
            }
            run.trace.atLine(13);
            run.board.exchange(kTempRow, 0, 0, j + shag);
            run.trace.atLine(14);
        }
        run.trace.atLine(15);
    }
    run.trace.atLine(16);
}

}  // namespace varno
