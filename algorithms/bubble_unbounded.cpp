// SPDX-License-Identifier: GPL-3.0-or-later
// Bubble sort upwards over the whole row every pass: each pass carries the
// largest remaining value up, and the range never shrinks.
#include "algorithms/common.h"
#include "algorithms/neighbour_step.h"
#include "algorithms/routines.h"
#include "tracer/tracer.h"

namespace varno {

void RunBubbleUnbounded(Run& run) {
    ShowTrace(
        run, {{"i", "0"}, {"e", "false"}},
        {"procedure BSort;", "var i : integer;", "    e : boolean;", "begin", "  repeat",
         "    e:=true; { Перестановок ещё нет }", "    for i:=0 to 24 do begin", "      if M[i]>M[i+1] then begin",
         "        Swap(M[i],M[i+1]);", "        e:=false; { Сделана перестановка }", "      end;", "    end;",
         "  until e; { Закончить если нет перестановок }", "end;"},
        3);
    ResetRun(run);
    run.trace.atLine(3);
    run.trace.atLine(4);  // once per run: a new pass starts at the e:=true line
    bool e = true;
    do {
        run.trace.atLine(5);
        e = true;
        run.trace.show("e", "true");
        for (int i = 0; i <= 24; ++i) NeighbourStep(run, i, e, {6, 7, 8, 9, 10, 11});
        run.trace.atLine(12);
    } while (!e);
    run.trace.atLine(13);
}

}  // namespace varno
