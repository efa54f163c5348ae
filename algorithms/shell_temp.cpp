// SPDX-License-Identifier: GPL-3.0-or-later
// Shell's method with the step table, moving the value being inserted out
// to the temporary slot and shifting the larger chain values up into the gap.
#include "algorithms/common.h"
#include "algorithms/routines.h"
#include "algorithms/shell_steps.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

void RunShellTemp(Context& ctx) {
    ShowShellTrace(ctx,
                   {"begin", "  for k:=1 to 5 do begin", "    shag:=a[k];", "    for i:=shag to 25 do begin",
                    "      GTemp:=M[i];", "      j:=i-shag;", "      while (GTemp<M[j]) and (j>=0) do begin",
                    "        M[j+shag]:=M[j];", "        j:=j-shag;", "      end;", "      M[j+shag]:=GTemp",
                    "    end;", "  end;", "end;"});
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
            HighlightAtLine(ctx, 7, {{0, i}}, 30, 200, Unlight::All);
            // Temporary slot second: the trip out is not counted.
            ExchangeCells(ctx, 0, i, kTempRow, 0);
            AtLine(ctx, 8);
            int j = i - shag;
            ShowVar(ctx, "J", j);
            const auto showGap = [&] {
                HighlightAtLine(ctx, 9, {{kTempRow, 0}, {0, j}, {0, j + shag}}, 30, 200, Unlight::All);
            };
            // Both reads come before j is looked at: below index 0 the board
            // answers 0, uncounted, which ends the chain by itself.
            const auto shifts = [&] {
                const int t = ReadCell(ctx, kTempRow, 0);
                const int b = ReadCell(ctx, 0, j);
                return t < b && j >= 0;
            };
            showGap();
            while (shifts()) {
                AtLine(ctx, 10);
                ExchangeCells(ctx, 0, j + shag, 0, j);
                AtLine(ctx, 11);
                j -= shag;
                ShowVar(ctx, "J", j);
                AtLine(ctx, 12);
                showGap();
            }
            AtLine(ctx, 13);
            ExchangeCells(ctx, kTempRow, 0, 0, j + shag);
            AtLine(ctx, 14);
        }
        AtLine(ctx, 15);
    }
    AtLine(ctx, 16);
}

}  // namespace varno
