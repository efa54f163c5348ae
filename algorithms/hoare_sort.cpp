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

void HoareSort(Context& ctx, int L, int R, int& depth, const Pivot& pivot) {
    depth = depth + 1;
    ShowVar(ctx, kDepth, depth);
    LightRange(ctx, 0, L, R, 100, 1000);
    AtLine(ctx, 4);
    ShowVar(ctx, "L", L);
    ShowVar(ctx, "R", R);
    DimAll(ctx);
    AtLine(ctx, 5);
    int I = L;
    ShowVar(ctx, "I", I);
    AtLine(ctx, 6);
    int J = R;
    ShowVar(ctx, "J", J);
    AtLine(ctx, 7);
    const int P = pivot.position(ctx, L, R);
    const int X = ReadCell(ctx, 0, P);
    ShowVar(ctx, "X", X);
    Light(ctx, {{0, P}}, 1000, 10);
    do {
        AtLine(ctx, 8);
        while (ReadCell(ctx, 0, I) < X) {
            HighlightAtLine(ctx, 9, {{0, I}}, 10, 100, Unlight::These);
            AtLine(ctx, 10);
            I = I + 1;
            ShowVar(ctx, "I", I);
        }
        while (ReadCell(ctx, 0, J) > X) {
            HighlightAtLine(ctx, 11, {{0, J}}, 10, 100, Unlight::These);
            AtLine(ctx, 12);
            J = J - 1;
            ShowVar(ctx, "J", J);
        }
        AtLine(ctx, 13);
        if (I <= J) {
            AtLine(ctx, 14);
            ExchangeCells(ctx, 0, I, 0, J);
            AtLine(ctx, 15);
            I = I + 1;
            ShowVar(ctx, "I", I);
            AtLine(ctx, 16);
            J = J - 1;
            ShowVar(ctx, "J", J);
            AtLine(ctx, 17);
        }
        AtLine(ctx, 18);
    } while (I <= J);
    DimAll(ctx);
    AtLine(ctx, 19);
    if (J > L) {
        AtLine(ctx, 20);
        HoareSort(ctx, L, J, depth, pivot);
    }
    AtLine(ctx, 21);
    if (I < R) {
        AtLine(ctx, 22);
        HoareSort(ctx, I, R, depth, pivot);
    }
    AtLine(ctx, 23);
    depth = depth - 1;
    ShowVar(ctx, kDepth, depth);
}

void RunHoareQuicksort(Context& ctx, const Pivot& pivot) {
    if (ctx.Animate) {
        ShowTrace(ctx, {{kDepth, "0"}, {"I", "0"}, {"J", "0"}, {"X", "0"}, {"L", "0"}, {"R", "0"}},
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
    ResetRun(ctx);
    AtLine(ctx, 24);
    AtLine(ctx, 25);
    HoareSort(ctx, 0, 25, depth, pivot);
    AtLine(ctx, 26);
}

}  // namespace varno
