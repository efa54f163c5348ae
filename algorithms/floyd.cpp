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
bool SiblingIsSmaller(Context& ctx, int J, int R) {
    if (J >= R) return false;
    const int a = ReadCell(ctx, 0, 26 - J);
    const int b = ReadCell(ctx, 0, 25 - J);
    return a > b;
}

// Floyd(L,R) as the main part calls it: once the sift returns, the watch
// shows the caller's own L and R again.
void CallFloyd(Context& ctx, int L, int R) {
    FloydSift(ctx, L, R);
    ShowVar(ctx, "L", L);
    ShowVar(ctx, "R", R);
}
}  // namespace

void FloydSift(Context& ctx, int L, int R) {
    LightRange(ctx, 0, 26 - R, 26 - L, 100, 1000);
    ShowVar(ctx, "L", L);
    ShowVar(ctx, "R", R);
    AtLine(ctx, 4);
    DimAll(ctx);
    AtLine(ctx, 5);
    int I = L;
    ShowVar(ctx, "I", I);
    AtLine(ctx, 6);
    int J = 2 * I;
    ShowVar(ctx, "J", J);
    HighlightAtLine(ctx, 7, {{0, 26 - I}}, 30, 200, Unlight::These);
    const int X = ReadCell(ctx, 0, 26 - I);
    ShowVar(ctx, "X", X);
    // The pair is lit whatever J and R are: past the heap it falls on the
    // finished part, or on slot -1, which the board ignores.
    HighlightAtLine(ctx, 8, {{0, 26 - J}, {0, 25 - J}}, 30, 200, Unlight::These);
    if (SiblingIsSmaller(ctx, J, R)) {
        AtLine(ctx, 9);
        J = J + 1;
        ShowVar(ctx, "J", J);
    }
    while (J <= R && X > ReadCell(ctx, 0, 26 - J)) {
        HighlightAtLine(ctx, 10, {{0, 26 - J}, {0, 25 - J}}, 30, 200, Unlight::These);
        AtLine(ctx, 11);
        ExchangeCells(ctx, 0, 26 - I, 0, 26 - J);
        AtLine(ctx, 12);
        I = J;
        ShowVar(ctx, "I", I);
        AtLine(ctx, 13);
        J = 2 * I;
        ShowVar(ctx, "J", J);
        AtLine(ctx, 14);
        if (SiblingIsSmaller(ctx, J, R)) {
            AtLine(ctx, 15);
            J = J + 1;
            ShowVar(ctx, "J", J);
        }
        AtLine(ctx, 16);
    }
    AtLine(ctx, 17);
}

void RunFloyd(Context& ctx) {
    ResetRun(ctx);
    ShowTrace(ctx, {{"L", "0"}, {"R", "0"}, {"I", "0"}, {"J", "0"}, {"X", "0"}},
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
    AtLine(ctx, 20);
    AtLine(ctx, 21);
    int R = 26;
    ShowVar(ctx, "R", "26");
    AtLine(ctx, 22);
    int L = 14;
    ShowVar(ctx, "L", "14");
    while (L > 1) {
        AtLine(ctx, 23);
        AtLine(ctx, 24);
        L = L - 1;
        ShowVar(ctx, "L", L);
        AtLine(ctx, 25);
        CallFloyd(ctx, L, R);
        AtLine(ctx, 26);
    }
    while (R > 1) {
        AtLine(ctx, 27);
        HighlightAtLine(ctx, 28, {{0, 25}, {0, 26 - R}}, 100, 300, Unlight::All);
        ExchangeCells(ctx, 0, 25, 0, 26 - R);
        AtLine(ctx, 29);
        R = R - 1;
        ShowVar(ctx, "R", R);
        AtLine(ctx, 30);
        CallFloyd(ctx, L, R);
        AtLine(ctx, 31);
    }
    AtLine(ctx, 32);
}

}  // namespace varno
