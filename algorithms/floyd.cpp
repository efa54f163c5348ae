// SPDX-License-Identifier: GPL-3.0-or-later
// Floyd's heap sort, the heap laid onto row 0 back to front.
#include "algorithms/floyd.h"

#include "algorithms/common.h"
#include "algorithms/routines.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

namespace {
// "(J<R) and (M[26-J]>M[25-J])": child J has a sibling J + 1 within the heap
// and the sibling holds the smaller value. Nothing is read past the heap.
bool SiblingIsSmaller(Run& run, int J, int R) {
    if (J >= R) return false;
    const int a = run.board.read(0, 26 - J);
    const int b = run.board.read(0, 25 - J);
    return a > b;
}

// Floyd(L,R) as the main part calls it: once the sift returns, the watch
// shows the caller's own L and R again.
void CallFloyd(Run& run, int L, int R) {
    FloydSift(run, L, R);
    run.trace.show("L", L);
    run.trace.show("R", R);
}
}  // namespace

void FloydSift(Run& run, int L, int R) {
    LightRange(run, 0, 26 - R, 26 - L, 100, 1000);
    run.trace.show("L", L);
    run.trace.show("R", R);
    run.trace.atLine(4);
    run.board.dimAll();
    run.trace.atLine(5);
    int I = L;
    run.trace.show("I", I);
    run.trace.atLine(6);
    int J = 2 * I;
    run.trace.show("J", J);
    HighlightAtLine(run, 7, {{0, 26 - I}}, 30, 200, Unlight::These);
    const int X = run.board.read(0, 26 - I);
    run.trace.show("X", X);
    // The pair is lit whatever J and R are: past the heap it falls on the
    // finished part, or on slot -1, which the board ignores.
    HighlightAtLine(run, 8, {{0, 26 - J}, {0, 25 - J}}, 30, 200, Unlight::These);
    if (SiblingIsSmaller(run, J, R)) {
        run.trace.atLine(9);
        J = J + 1;
        run.trace.show("J", J);
    }
    while (J <= R && X > run.board.read(0, 26 - J)) {
        HighlightAtLine(run, 10, {{0, 26 - J}, {0, 25 - J}}, 30, 200, Unlight::These);
        run.trace.atLine(11);
        run.board.exchange(0, 26 - I, 0, 26 - J);
        run.trace.atLine(12);
        I = J;
        run.trace.show("I", I);
        run.trace.atLine(13);
        J = 2 * I;
        run.trace.show("J", J);
        run.trace.atLine(14);
        if (SiblingIsSmaller(run, J, R)) {
            run.trace.atLine(15);
            J = J + 1;
            run.trace.show("J", J);
        }
        run.trace.atLine(16);
    }
    run.trace.atLine(17);
}

void RunFloyd(Run& run) {
    ResetRun(run);
    ShowTrace(run, {{"L", "0"}, {"R", "0"}, {"I", "0"}, {"J", "0"}, {"X", "0"}},
              {"procedure FlSort;",
               "procedure Floyd(L,R:Integer);",
               "Var",
               "  I,J,X:Integer;",
               "begin",
               "  I:=L;",
               "  J:=2*I;",
               "  X:=M[26-i];",
               "  if (J<R) and (M[26-j])>M[25-J]) then",
               "    j:=j+1;",
               "  While (J<=R) and (X>M[26-J]) do begin",
               "    Swap(M[26-i],M[26-j]);",
               "    I:=J;",
               "    J:=2*I;",
               "    If (J<R) and (M[26-J]>M[25-J]) then",
               "      J:=J+1;",
               "  end;",
               "end;",
               "Var",
               "  L,R:Integer;",
               "begin",
               "  R:=26;",
               "  L:=26 div 2+1;",
               "  While (L>1) do Begin",
               "    L:=L-1;",
               "    Floyd(L,R);",
               "  end;",
               "  While R>1 do begin",
               "    Swap(M[25],M[26-R]);",
               "    R:=R-1;",
               "    Floyd (L,R);",
               "  end;",
               "end;"},
              {0, 1, 2, 3, 18, 19});
    run.trace.atLine(20);
    run.trace.atLine(21);
    int R = 26;
    run.trace.show("R", "26");
    run.trace.atLine(22);
    int L = 14;
    run.trace.show("L", "14");
    while (L > 1) {
        run.trace.atLine(23);
        run.trace.atLine(24);
        L = L - 1;
        run.trace.show("L", L);
        run.trace.atLine(25);
        CallFloyd(run, L, R);
        run.trace.atLine(26);
    }
    while (R > 1) {
        run.trace.atLine(27);
        HighlightAtLine(run, 28, {{0, 25}, {0, 26 - R}}, 100, 300, Unlight::All);
        run.board.exchange(0, 25, 0, 26 - R);
        run.trace.atLine(29);
        R = R - 1;
        run.trace.show("R", R);
        run.trace.atLine(30);
        CallFloyd(run, L, R);
        run.trace.atLine(31);
    }
    run.trace.atLine(32);
}

}  // namespace varno
