// SPDX-License-Identifier: GPL-3.0-or-later
// Natural merge through two queues: Q[true] is row 1, Q[false] is row 2. The
// merge never looks for run boundaries; repeating the passes sorts the row.
#include "algorithms/common.h"
#include "algorithms/routines.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

void RunNaturalMerge(Run& run) {
    ShowTrace(run, {{"f", "false"}, {"i", "0"}},
              {"procedure NatSort;",
               "var f:boolean;",
               "    Q:array[false..true]of queue;",
               "    i:integer;",
               "begin",
               "  InitQueue(Q[false]);",
               "  InitQueue(Q[true]);",
               "  repeat",
               "    f:=true;",
               "    for i:=0 to 24 do begin",
               "      if M[i]<M[i+1] then",
               "        Push(M[i],Q[f]);",
               "      else begin",
               "        Push(M[i],Q[f]);",
               "        f:=not f;",
               "      end;",
               "    end;",
               "    Push(M[i],Q[f]);",
               "    f:=true;",
               "    for i:=0 to 25 do begin",
               "      if EmptyQueue(Q[true]) then",
               "        M[i]:=Pop(Q[false]);",
               "      else if EmptyQueue(Q[false]) then",
               "        M[i]:=Pop(Q[true]);",
               "      else if Top(Q[true])<Top(Q[false]) then",
               "        M[i]:=Pop(Q[true]);",
               "      else",
               "        M[i]:=Pop(Q[false]);",
               "      if i>0 then if M[i-1]>M[i] then",
               "        f:=false; { Сортировка не закончена }",
               "    end;",
               "  until f;",
               "end;"},
              4);
    ResetRun(run);
    run.trace.atLine(4);
    run.trace.atLine(5);
    run.trace.atLine(6);

    // Each queue is its row with a fill count and a read position (index 0 unused).
    int fill[3];
    int read[3];
    auto queueRow = [](bool f) { return f ? 1 : 2; };
    auto push = [&](int i, int r) {
        run.board.exchange(0, i, r, fill[r]);
        ++fill[r];
    };
    auto pop = [&](int i, int r) {
        run.board.exchange(0, i, r, read[r]);
        ++read[r];
    };
    auto empty = [&](int r) { return read[r] == fill[r]; };

    bool f;
    do {
        run.trace.atLine(7);
        run.trace.atLine(8);
        f = true;
        run.trace.show("f", f);
        fill[1] = fill[2] = read[1] = read[2] = 0;

        for (int i = 0; i <= 24; ++i) {
            run.trace.atLine(9);
            run.trace.show("i", i);
            run.trace.atLine(10);
            const int a = run.board.read(0, i);
            const int b = run.board.read(0, i + 1);
            if (a < b) {
                run.trace.atLine(11);
                push(i, queueRow(f));
                run.trace.atLine(12);
            } else {
                run.trace.atLine(13);
                push(i, queueRow(f));
                run.trace.atLine(14);
                f = !f;
                run.trace.show("f", f);
                run.trace.atLine(15);
            }
            run.trace.atLine(16);
        }
        run.trace.atLine(17);
        push(25, queueRow(f));
        run.trace.atLine(18);
        f = true;
        run.trace.show("f", f);

        for (int i = 0; i <= 25; ++i) {
            run.trace.atLine(19);
            run.trace.show("i", i);
            run.trace.atLine(20);
            if (empty(1)) {
                run.trace.atLine(21);
                pop(i, 2);
                run.trace.atLine(22);
            } else {
                run.trace.atLine(22);
                if (empty(2)) {
                    run.trace.atLine(23);
                    pop(i, 1);
                    run.trace.atLine(24);
                } else {
                    run.trace.atLine(24);
                    const int x = run.board.read(1, read[1]);
                    const int y = run.board.read(2, read[2]);
                    if (x < y) {
                        run.trace.atLine(25);
                        pop(i, 1);
                    } else {
                        run.trace.atLine(26);
                        run.trace.atLine(27);
                        pop(i, 2);
                    }
                }
            }
            run.trace.atLine(28);
            if (FallsAt(run, i)) {
                run.trace.atLine(29);
                f = false;
                run.trace.show("f", f);
            }
            run.trace.atLine(30);
        }
        run.trace.atLine(31);
    } while (!f);
    run.trace.atLine(32);
}

}  // namespace varno
