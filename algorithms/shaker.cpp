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
void DownwardStep(Run& run, int i, bool& e) {
    run.trace.atLine(15);
    run.trace.show("i", i);
    bool lit = false;
    if (run.animated()) {
        run.board.glow(0, i, 10);
        run.board.glow(0, i + 1, 20);
        run.sleep(150);
        lit = true;
    }
    run.trace.atLine(16);
    const int a = run.board.read(0, i);
    const int b = run.board.read(0, i + 1);
    if (a > b) {
        run.trace.atLine(17);
        run.board.exchange(0, i, 0, i + 1);
        run.trace.atLine(18);
        e = false;
        run.trace.show("e", "false");
        run.trace.atLine(19);
    }
    if (lit) run.board.dimAll();
    run.trace.atLine(20);
}

}  // namespace

void RunShaker(Run& run) {
    ShowTrace(run, {{"i", "0"}, {"e", "false"}, {"k", "0"}},
              {"procedure B2Sort;",
               "var i, k : integer;",
               "    e    : boolean;",
               "begin",
               "  k:=0;",
               "  repeat",
               "    e:=true; { Перестановок ещё нет }",
               "    for i:=k to 24-k do begin",
               "      if M[i]>M[i+1] then begin",
               "        Swap(M[i],M[i+1]);",
               "        e:=false; { Сделана перестановка }",
               "      end;",
               "    end;",
               "    if not e then begin",
               "      e:=true;",
               "      for i:=24-k-1 downto k do begin",
               "        if M[i]>M[i+1] then begin",
               "          Swap(M[i],M[i+1]);",
               "          e:=false; { Сделана перестановка }",
               "        end;",
               "      end;",
               "    end;",
               "    k:=k+1;",
               "  until e; { Закончить если нет перестановок }",
               "end;"},
              3);
    ResetRun(run);
    run.trace.atLine(3);
    run.trace.atLine(4);
    int k = 0;
    run.trace.show("k", k);
    run.trace.atLine(5);  // once per run: a new pass starts at the e:=true line
    bool e = true;
    do {
        run.trace.atLine(6);
        e = true;
        run.trace.show("e", "true");
        for (int i = k; i <= 24 - k; ++i) NeighbourStep(run, i, e, {7, 8, 9, 10, 11, 12});
        run.trace.atLine(13);
        if (!e) {
            run.trace.atLine(14);
            e = true;
            run.trace.show("e", "true");
            for (int i = 23 - k; i >= k; --i) DownwardStep(run, i, e);
            run.trace.atLine(21);
        }
        run.trace.atLine(22);
        ++k;
        run.trace.show("k", k);
        run.trace.atLine(23);
    } while (!e);
    run.trace.atLine(24);
}

}  // namespace varno
