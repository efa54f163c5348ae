// SPDX-License-Identifier: GPL-3.0-or-later
// Natural merge through two queues: Q[true] is row 1, Q[false] is row 2. The
// merge never looks for run boundaries; repeating the passes sorts the row.
#include "algorithms/common.h"
#include "algorithms/routines.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

void RunNaturalMerge(Context& ctx) {
    ShowTrace(ctx, {{"f", "false"}, {"i", "0"}},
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
    ResetRun(ctx);
    AtLine(ctx, 4);
    AtLine(ctx, 5);
    AtLine(ctx, 6);

    // Each queue is its row with a fill count and a read position (index 0 unused).
    int fill[3];
    int read[3];
    auto queueRow = [](bool f) { return f ? 1 : 2; };
    auto push = [&](int i, int r) {
        ExchangeCells(ctx, 0, i, r, fill[r]);
        ++fill[r];
    };
    auto pop = [&](int i, int r) {
        ExchangeCells(ctx, 0, i, r, read[r]);
        ++read[r];
    };
    auto empty = [&](int r) { return read[r] == fill[r]; };

    bool f;
    do {
        AtLine(ctx, 7);
        AtLine(ctx, 8);
        f = true;
        ShowVar(ctx, "f", f);
        fill[1] = fill[2] = read[1] = read[2] = 0;

        for (int i = 0; i <= 24; ++i) {
            AtLine(ctx, 9);
            ShowVar(ctx, "i", i);
            AtLine(ctx, 10);
            const int a = ReadCell(ctx, 0, i);
            const int b = ReadCell(ctx, 0, i + 1);
            if (a < b) {
                AtLine(ctx, 11);
                push(i, queueRow(f));
                AtLine(ctx, 12);
            } else {
                AtLine(ctx, 13);
                push(i, queueRow(f));
                AtLine(ctx, 14);
                f = !f;
                ShowVar(ctx, "f", f);
                AtLine(ctx, 15);
            }
            AtLine(ctx, 16);
        }
        AtLine(ctx, 17);
        push(25, queueRow(f));
        AtLine(ctx, 18);
        f = true;
        ShowVar(ctx, "f", f);

        for (int i = 0; i <= 25; ++i) {
            AtLine(ctx, 19);
            ShowVar(ctx, "i", i);
            AtLine(ctx, 20);
            if (empty(1)) {
                AtLine(ctx, 21);
                pop(i, 2);
                AtLine(ctx, 22);
            } else {
                AtLine(ctx, 22);
                if (empty(2)) {
                    AtLine(ctx, 23);
                    pop(i, 1);
                    AtLine(ctx, 24);
                } else {
                    AtLine(ctx, 24);
                    const int x = ReadCell(ctx, 1, read[1]);
                    const int y = ReadCell(ctx, 2, read[2]);
                    if (x < y) {
                        AtLine(ctx, 25);
                        pop(i, 1);
                    } else {
                        AtLine(ctx, 26);
                        AtLine(ctx, 27);
                        pop(i, 2);
                    }
                }
            }
            AtLine(ctx, 28);
            if (FallsAt(ctx, i)) {
                AtLine(ctx, 29);
                f = false;
                ShowVar(ctx, "f", f);
            }
            AtLine(ctx, 30);
        }
        AtLine(ctx, 31);
    } while (!f);
    AtLine(ctx, 32);
}

}  // namespace varno
