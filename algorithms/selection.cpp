// SPDX-License-Identifier: GPL-3.0-or-later
// Straight selection with exchange; also the presets' silent orderer.
#include "algorithms/common.h"
#include "algorithms/routines.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

void RunSelection(Context& ctx) {
    if (ctx.Animate) {
        ShowTrace(ctx, {{"i", "0"}, {"j", "0"}, {"k", "0"}},
                  {"procedure SSort;", "var i : integer;", "    j : integer;", "    k : integer;", "begin",
                   "  for j:=0 to 24 do begin", "    k:=j;", "    for i:=j+1 to 25 do begin",
                   "      if M[k]>M[i] then", "        k:=i;", "    end;", "    Swap(M[j],M[k]);", "  end;",
                   "end;"},
                  4);
    }
    ResetRun(ctx);
    AtLine(ctx, 4);
    for (int j = 0; j <= 24; ++j) {
        AtLine(ctx, 5);
        ShowVar(ctx, "j", j);
        AtLine(ctx, 6);
        int k = j;
        ShowVar(ctx, "k", k);
        if (ctx.Animate) GlowCell(ctx, 0, k, 1000);
        for (int i = j + 1; i <= 25; ++i) {
            AtLine(ctx, 7);
            ShowVar(ctx, "i", i);
            const bool probeLit = Light(ctx, {{0, i}}, 10, 200);
            AtLine(ctx, 8);
            const int a = ReadCell(ctx, 0, k);
            const int b = ReadCell(ctx, 0, i);
            if (a > b) {
                DimCell(ctx, 0, k);
                AtLine(ctx, 9);
                if (probeLit) DimCell(ctx, 0, i);
                k = i;
                ShowVar(ctx, "k", k);
                if (ctx.Animate) GlowCell(ctx, 0, k, 1000);
            } else if (probeLit) {
                DimCell(ctx, 0, i);
            }
            AtLine(ctx, 10);
        }
        Light(ctx, {{0, j}}, 1000, 100);
        AtLine(ctx, 11);
        DimAll(ctx);
        ExchangeCells(ctx, 0, j, 0, k);
        AtLine(ctx, 12);
    }
    AtLine(ctx, 13);
}

}  // namespace varno
