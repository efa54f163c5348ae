// SPDX-License-Identifier: GPL-3.0-or-later
// Shell's method with the step table: each value sinks down its chain by
// exchanges with its chain neighbour.
#include "algorithms/common.h"
#include "algorithms/routines.h"
#include "algorithms/shell_steps.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

void RunShell(Context& ctx) {
    ShowShellTrace(ctx,
                   {"begin", "  for k:=1 to 5 do begin", "    shag:=a[k];", "    for i:=shag to 25 do begin",
                    "      j:=i-shag;", "      while (M[j+shag]<M[j]) and (j>=0) do begin",
                    "        Swap(M[j+shag],M[j]);", "        j:=j-shag;", "      end;", "    end;", "  end;",
                    "end;"});
    ResetRun(ctx);
    AtLine(ctx, 3);
    for (int k = 1; k <= 5; ++k) {
        AtLine(ctx, 4);
        ShowVar(ctx, "K", k);
        AtLine(ctx, 5);
        const int shag = kShellSteps[static_cast<std::size_t>(k - 1)];
        ShowVar(ctx, "shag", shag);
        for (int i = shag; i <= 25; ++i) {
            AtLine(ctx, 6);
            ShowVar(ctx, "I", i);
            AtLine(ctx, 7);
            int j = i - shag;
            ShowVar(ctx, "J", j);
            const auto showPair = [&] { HighlightAtLine(ctx, 8, {{0, j}, {0, j + shag}}, 30, 200, Unlight::All); };
            // Both reads come before j is looked at: below index 0 the board
            // answers 0, uncounted, which ends the chain by itself.
            const auto sinks = [&] {
                const int a = ReadCell(ctx, 0, j + shag);
                const int b = ReadCell(ctx, 0, j);
                return a < b && j >= 0;
            };
            showPair();
            while (sinks()) {
                AtLine(ctx, 9);
                ExchangeCells(ctx, 0, j + shag, 0, j);
                AtLine(ctx, 10);
                j -= shag;
                ShowVar(ctx, "J", j);
                AtLine(ctx, 11);
                showPair();
            }
            AtLine(ctx, 12);
        }
        AtLine(ctx, 13);
    }
    AtLine(ctx, 14);
}

}  // namespace varno
