// SPDX-License-Identifier: GPL-3.0-or-later
// Shaker sort: each pass runs up, carrying the largest value of the range to
// its top, and, if that made an exchange, back down, carrying the smallest
// to its bottom; the range shrinks by one at each end per pass.
#include "algorithms/common.h"
#include "algorithms/neighbour_step.h"
#include "algorithms/routines.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

namespace {

// The way down lights the pair differently from the way up and keeps it lit
// until the e:=false and end lines have been shown.
void DownwardStep(Context& ctx, int i, bool& e) {
    AtLine(ctx, 15);
    ShowVar(ctx, "i", i);
    bool lit = false;
    if (ctx.Animate) {
        GlowCell(ctx, 0, i, 10);
        GlowCell(ctx, 0, i + 1, 20);
        ctx.tk.sleep(150);
        lit = true;
    }
    AtLine(ctx, 16);
    const int a = ReadCell(ctx, 0, i);
    const int b = ReadCell(ctx, 0, i + 1);
    if (a > b) {
        AtLine(ctx, 17);
        ExchangeCells(ctx, 0, i, 0, i + 1);
        AtLine(ctx, 18);
        e = false;
        ShowVar(ctx, "e", "false");
        AtLine(ctx, 19);
    }
    if (lit) DimAll(ctx);
    AtLine(ctx, 20);
}

}  // namespace

void RunShaker(Context& ctx) {
    ShowTrace(ctx, {{"i", "0"}, {"e", "false"}, {"k", "0"}},
              {"procedure B2Sort;", "var i, k : integer;", "    e    : boolean;", "begin", "  k:=0;", "  repeat",
               "    e:=true; { Перестановок ещё нет }", "    for i:=k to 24-k do begin",
               "      if M[i]>M[i+1] then begin", "        Swap(M[i],M[i+1]);",
               "        e:=false; { Сделана перестановка }", "      end;", "    end;", "    if not e then begin",
               "      e:=true;", "      for i:=24-k-1 downto k do begin", "        if M[i]>M[i+1] then begin",
               "          Swap(M[i],M[i+1]);", "          e:=false; { Сделана перестановка }", "        end;",
               "      end;", "    end;", "    k:=k+1;", "  until e; { Закончить если нет перестановок }",
               "end;"},
              3);
    ResetRun(ctx);
    AtLine(ctx, 3);
    AtLine(ctx, 4);
    int k = 0;
    ShowVar(ctx, "k", k);
    AtLine(ctx, 5);  // once per run: a new pass starts at the e:=true line
    bool e = true;
    do {
        AtLine(ctx, 6);
        e = true;
        ShowVar(ctx, "e", "true");
        for (int i = k; i <= 24 - k; ++i) NeighbourStep(ctx, i, e, {7, 8, 9, 10, 11, 12});
        AtLine(ctx, 13);
        if (!e) {
            AtLine(ctx, 14);
            e = true;
            ShowVar(ctx, "e", "true");
            for (int i = 23 - k; i >= k; --i) DownwardStep(ctx, i, e);
            AtLine(ctx, 21);
        }
        AtLine(ctx, 22);
        ++k;
        ShowVar(ctx, "k", k);
        AtLine(ctx, 23);
    } while (!e);
    AtLine(ctx, 24);
}

}  // namespace varno
