// SPDX-License-Identifier: GPL-3.0-or-later
// Linear selection into row 1: the row is copied out silently, then each
// position of row 0 takes the smallest value left in row 1. Values already
// taken back are recognised by their empty slots.
#include "algorithms/common.h"
#include "algorithms/routines.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

void RunLinearSelection(Context& ctx) {
    if (ctx.Animate) {
        ShowTrace(ctx, {{"i", "0"}, {"j", "0"}, {"k", "0"}},
                  {"procedure LSSort;",
                   "var i,j,k:integer;",
                   "begin { сортировка только уникальных элементов }",
                   "  N:=M;",
                   "  for j:=0 to 25 do begin",
                   "    k:=0;",
                   "    for i:=0 to 25 do",
                   "      if (N[k]>N[i]) and (N[i]>M[j-1])then",
                   "        k:=i;",
                   "    M[j]:=N[k];",
                   "  end;",
                   "end;"},
                  2);
    }
    // Announced before the counters restart, so a Paused left over from
    // earlier stops here.
    AtLine(ctx, 2);
    ResetRun(ctx);
    AtLine(ctx, 3);

    // The copy is shown as one step. Its exchanges still let messages through;
    // a Finish handled among them must stay in force, so Animate comes back
    // only if nobody finished the run meanwhile.
    const bool animate = ctx.Animate;
    const long finishes = ctx.Finishes;
    ctx.Animate = false;
    for (int j = 0; j <= 25; ++j) ExchangeCells(ctx, 0, j, 1, j);
    if (ctx.Finishes == finishes) ctx.Animate = animate;
    ResetRun(ctx);

    for (int j = 0; j <= 25; ++j) {
        AtLine(ctx, 4);
        ShowVar(ctx, "j", j);
        int k = 0;
        ShowVar(ctx, "k", k);
        AtLine(ctx, 5);
        if (ctx.Animate) GlowCell(ctx, 1, 0, 1000);
        for (int i = 0; i <= 25; ++i) {
            AtLine(ctx, 6);
            ShowVar(ctx, "i", i);
            if (Light(ctx, {{1, i}}, 10, 200)) DimCell(ctx, 1, i);
            AtLine(ctx, 7);
            // An empty slot (0) is a value already taken back: it never wins
            // against a value, and an empty candidate loses to any probe.
            bool taken = false;
            const int a = ReadCell(ctx, 1, k);
            const int b = ReadCell(ctx, 1, i);
            if (a > b) {
                const int c = ReadCell(ctx, 1, i);
                if (c != 0) taken = true;
            }
            if (!taken) {
                const int d = ReadCell(ctx, 1, k);
                if (d == 0) taken = true;
            }
            if (taken) {
                AtLine(ctx, 8);
                if (ctx.Animate) DimCell(ctx, 1, k);
                k = i;
                if (ctx.Animate) GlowCell(ctx, 1, k, 1000);
                ShowVar(ctx, "k", k);
            }
        }
        Light(ctx, {{0, j}}, 100, 100);
        AtLine(ctx, 9);
        DimAll(ctx);
        ExchangeCells(ctx, 0, j, 1, k);
        AtLine(ctx, 10);
    }
    AtLine(ctx, 11);
}

}  // namespace varno
