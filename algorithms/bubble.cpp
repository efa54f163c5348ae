// SPDX-License-Identifier: GPL-3.0-or-later
// Bubble sort downwards: each pass carries the smallest remaining value to
// position j, and the compared range shrinks from below.
#include "algorithms/common.h"
#include "algorithms/neighbour_step.h"
#include "algorithms/routines.h"
#include "tracer/tracer.h"

namespace varno {

void RunBubble(Run& run) {
    ShowTrace(
        run, {{"i", "0"}, {"j", "0"}, {"e", "false"}},
        {"procedure BSort;", "var i, j : integer;", "    e    : boolean;", "begin", "  j:=0", "  repeat",
         "    e:=true; { Перестановок ещё нет }", "    for i:=24 downto j do begin", "      if M[i]>M[i+1] then begin",
         "        Swap(M[i],M[i+1]);", "        e:=false; { Сделана перестановка }", "      end;", "    end;",
         "    j:=j+1;", "  until e; { Закончить если нет перестановок }", "end;"},
        3);
    ResetRun(run);
    run.trace.atLine(3);
    run.trace.atLine(4);
    int j = 0;
    run.trace.show("j", j);
    run.trace.atLine(5);  // once per run: a new pass starts at the e:=true line
    bool e = true;
    do {
        run.trace.atLine(6);
        e = true;
        run.trace.show("e", "true");
        for (int i = 24; i >= j; --i) NeighbourStep(run, i, e, {7, 8, 9, 10, 11, 12});
        run.trace.atLine(13);
        ++j;
        run.trace.show("j", j);
        run.trace.atLine(14);
    } while (!e);
    run.trace.atLine(15);
}

}  // namespace varno
