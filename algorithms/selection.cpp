// SPDX-License-Identifier: GPL-3.0-or-later
// Straight selection with exchange; also the presets' silent orderer.
#include "algorithms/common.h"
#include "algorithms/routines.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

void RunSelection(Run& run) {
    if (run.animated()) {
        ShowTrace(run, {{"i", "0"}, {"j", "0"}, {"k", "0"}},
                  {"procedure SSort;", "var i : integer;", "    j : integer;", "    k : integer;", "begin",
                   "  for j:=0 to 24 do begin", "    k:=j;", "    for i:=j+1 to 25 do begin", "      if M[k]>M[i] then",
                   "        k:=i;", "    end;", "    Swap(M[j],M[k]);", "  end;", "end;"},
                  4);
    }
    ResetRun(run);
    run.trace.atLine(4);
    for (int j = 0; j <= 24; ++j) {
        run.trace.atLine(5);
        run.trace.show("j", j);
        run.trace.atLine(6);
        int k = j;
        run.trace.show("k", k);
        if (run.animated()) run.board.glow(0, k, 1000);
        for (int i = j + 1; i <= 25; ++i) {
            run.trace.atLine(7);
            run.trace.show("i", i);
            const bool probeLit = Light(run, {{0, i}}, 10, 200);
            run.trace.atLine(8);
            const int a = run.board.read(0, k);
            const int b = run.board.read(0, i);
            if (a > b) {
                run.board.dim(0, k);
                run.trace.atLine(9);
                if (probeLit) run.board.dim(0, i);
                k = i;
                run.trace.show("k", k);
                if (run.animated()) run.board.glow(0, k, 1000);
            } else if (probeLit) {
                run.board.dim(0, i);
            }
            run.trace.atLine(10);
        }
        Light(run, {{0, j}}, 1000, 100);
        run.trace.atLine(11);
        run.board.dimAll();
        run.board.exchange(0, j, 0, k);
        run.trace.atLine(12);
    }
    run.trace.atLine(13);
}

}  // namespace varno
