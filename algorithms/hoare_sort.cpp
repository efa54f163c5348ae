// SPDX-License-Identifier: GPL-3.0-or-later
// Hoare's partition-exchange sort on row 0, written once for both entries.
#include "algorithms/hoare_sort.h"

#include "algorithms/common.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

namespace {
const char* const kDepth = "Глубина рекурсии";
}  // namespace

void HoareSort(Run& run, int L, int R, int& depth, const Pivot& pivot) {
    depth = depth + 1;
    run.trace.show(kDepth, depth);
    LightRange(run, 0, L, R, 100, 1000);
    run.trace.atLine(4);
    run.trace.show("L", L);
    run.trace.show("R", R);
    run.board.dimAll();
    run.trace.atLine(5);
    int I = L;
    run.trace.show("I", I);
    run.trace.atLine(6);
    int J = R;
    run.trace.show("J", J);
    run.trace.atLine(7);
    const int P = pivot.position(run, L, R);
    const int X = run.board.read(0, P);
    run.trace.show("X", X);
    Light(run, {{0, P}}, 1000, 10);
    do {
        run.trace.atLine(8);
        while (run.board.read(0, I) < X) {
            HighlightAtLine(run, 9, {{0, I}}, 10, 100, Unlight::These);
            run.trace.atLine(10);
            I = I + 1;
            run.trace.show("I", I);
        }
        while (run.board.read(0, J) > X) {
            HighlightAtLine(run, 11, {{0, J}}, 10, 100, Unlight::These);
            run.trace.atLine(12);
            J = J - 1;
            run.trace.show("J", J);
        }
        run.trace.atLine(13);
        if (I <= J) {
            run.trace.atLine(14);
            run.board.exchange(0, I, 0, J);
            run.trace.atLine(15);
            I = I + 1;
            run.trace.show("I", I);
            run.trace.atLine(16);
            J = J - 1;
            run.trace.show("J", J);
            run.trace.atLine(17);
        }
        run.trace.atLine(18);
    } while (I <= J);
    run.board.dimAll();
    run.trace.atLine(19);
    if (J > L) {
        run.trace.atLine(20);
        HoareSort(run, L, J, depth, pivot);
    }
    run.trace.atLine(21);
    if (I < R) {
        run.trace.atLine(22);
        HoareSort(run, I, R, depth, pivot);
    }
    run.trace.atLine(23);
    depth = depth - 1;
    run.trace.show(kDepth, depth);
}

void RunHoareQuicksort(Run& run, const Pivot& pivot) {
    if (run.animated()) {
        ShowTrace(run, {{kDepth, "0"}, {"I", "0"}, {"J", "0"}, {"X", "0"}, {"L", "0"}, {"R", "0"}},
                  {"procedure QSort;",
                   "Procedure Sort(L,R:Integer);",
                   "Var",
                   "  I,J,X:Integer;",
                   "begin",
                   "  I:=L;",
                   "  J:=R;",
                   pivot.line,
                   "  Repeat",
                   "    While M[I]<X do",
                   "      I:=I+1;",
                   "    While M[J]>X do",
                   "      J:=J-1;",
                   "    If I<=J then begin",
                   "        Swap(M[i],M[j]);",
                   "        I:=I+1;",
                   "        J:=J-1;",
                   "      end;",
                   "  until I>J;",
                   "  If J>L then",
                   "    Sort(L,J);",
                   "  If I<R then",
                   "    Sort(I,R);",
                   "end;",
                   "begin",
                   "  Sort (0,25);",
                   "end;"},
                  4);
    }
    int depth = 0;
    ResetRun(run);
    run.trace.atLine(24);
    run.trace.atLine(25);
    HoareSort(run, 0, 25, depth, pivot);
    run.trace.atLine(26);
}

}  // namespace varno
