// SPDX-License-Identifier: GPL-3.0-or-later
// Floyd's heap sort, the heap laid onto row 0 back to front.
#include "algorithms/floyd.h"

#include "algorithms/highlight.h"
#include "algorithms/listing.h"
#include "algorithms/routines.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno::floyd {

namespace {

constexpr Listing kListing{{
    Declaration(kProcedure, "procedure FlSort;"),
    Declaration(kFloyd, "procedure Floyd(L,R:Integer);"),
    Declaration(kFloydVar, "Var"),
    Declaration(kFloydIJX, "  I,J,X:Integer;"),
    Statement(kFloydBegin, "begin"),
    Statement(kIFromL, "  I:=L;"),
    Statement(kJFromI, "  J:=2*I;"),
    Statement(kX, "  X:=M[26-i];"),
    Statement(kIfSibling, "  if (J<R) and (M[26-j])>M[25-J]) then"),
    Statement(kToSibling, "    j:=j+1;"),
    Statement(kWhile, "  While (J<=R) and (X>M[26-J]) do begin"),
    Statement(kSwap, "    Swap(M[26-i],M[26-j]);"),
    Statement(kIFromJ, "    I:=J;"),
    Statement(kNextJFromI, "    J:=2*I;"),
    Statement(kIfNextSibling, "    If (J<R) and (M[26-J]>M[25-J]) then"),
    Statement(kToNextSibling, "      J:=J+1;"),
    Statement(kWhileEnd, "  end;"),
    Statement(kFloydEnd, "end;"),
    Declaration(kVar, "Var"),
    Declaration(kLR, "  L,R:Integer;"),
    Statement(kBegin, "begin"),
    Statement(kFirstR, "  R:=26;"),
    Statement(kFirstL, "  L:=26 div 2+1;"),
    Statement(kBuild, "  While (L>1) do Begin"),
    Statement(kPrevL, "    L:=L-1;"),
    Statement(kBuildFloyd, "    Floyd(L,R);"),
    Statement(kBuildEnd, "  end;"),
    Statement(kSelect, "  While R>1 do begin"),
    Statement(kSelectSwap, "    Swap(M[25],M[26-R]);"),
    Statement(kPrevR, "    R:=R-1;"),
    Statement(kSelectFloyd, "    Floyd (L,R);"),
    Statement(kSelectEnd, "  end;"),
    Statement(kEnd, "end;"),
}};

}  // namespace

consteval int LineOf(Line line) { return kListing.announced(line); }

}  // namespace varno::floyd

namespace varno {

using namespace floyd;  // the listing's line names

namespace {
// "(J<R) and (M[26-J]>M[25-J])": child J has a sibling J + 1 within the heap
// and the sibling holds the smaller value. Nothing is read past the heap.
bool SiblingIsSmaller(Run& run, int J, int R) {
    if (J >= R) return false;
    const int a = run.board.countedRead(0, 26 - J);
    const int b = run.board.countedRead(0, 25 - J);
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

std::span<const ListingLine> FloydListing() { return kListing; }

void FloydSift(Run& run, int L, int R) {
    LightRange(run, 0, 26 - R, 26 - L, 100, 1000);
    run.trace.show("L", L);
    run.trace.show("R", R);
    run.trace.atLine(kFloydBegin);
    run.board.dimAll();
    run.trace.atLine(kIFromL);
    int I = L;
    run.trace.show("I", I);
    run.trace.atLine(kJFromI);
    int J = 2 * I;
    run.trace.show("J", J);
    HighlightAtLine(run, kX, {{0, 26 - I}}, 30, 200, Unlight::These);
    const int X = run.board.countedRead(0, 26 - I);
    run.trace.show("X", X);
    // The pair is lit whatever J and R are: past the heap it falls on the
    // finished part, or on slot -1, which the board ignores.
    HighlightAtLine(run, kIfSibling, {{0, 26 - J}, {0, 25 - J}}, 30, 200, Unlight::These);
    if (SiblingIsSmaller(run, J, R)) {
        run.trace.atLine(kToSibling);
        J = J + 1;
        run.trace.show("J", J);
    }
    while (J <= R && X > run.board.countedRead(0, 26 - J)) {
        HighlightAtLine(run, kWhile, {{0, 26 - J}, {0, 25 - J}}, 30, 200, Unlight::These);
        run.trace.atLine(kSwap);
        run.board.exchange(0, 26 - I, 0, 26 - J);
        run.trace.atLine(kIFromJ);
        I = J;
        run.trace.show("I", I);
        run.trace.atLine(kNextJFromI);
        J = 2 * I;
        run.trace.show("J", J);
        run.trace.atLine(kIfNextSibling);
        if (SiblingIsSmaller(run, J, R)) {
            run.trace.atLine(kToNextSibling);
            J = J + 1;
            run.trace.show("J", J);
        }
        run.trace.atLine(kWhileEnd);
    }
    run.trace.atLine(kFloydEnd);
}

void RunFloyd(Run& run) {
    ResetRun(run);
    ShowTrace(run, {{"L", "0"}, {"R", "0"}, {"I", "0"}, {"J", "0"}, {"X", "0"}}, kListing);
    run.trace.atLine(kBegin);
    run.trace.atLine(kFirstR);
    int R = 26;
    run.trace.show("R", "26");
    run.trace.atLine(kFirstL);
    int L = 14;
    run.trace.show("L", "14");
    while (L > 1) {
        run.trace.atLine(kBuild);
        run.trace.atLine(kPrevL);
        L = L - 1;
        run.trace.show("L", L);
        run.trace.atLine(kBuildFloyd);
        CallFloyd(run, L, R);
        run.trace.atLine(kBuildEnd);
    }
    while (R > 1) {
        run.trace.atLine(kSelect);
        HighlightAtLine(run, kSelectSwap, {{0, 25}, {0, 26 - R}}, 100, 300, Unlight::All);
        run.board.exchange(0, 25, 0, 26 - R);
        run.trace.atLine(kPrevR);
        R = R - 1;
        run.trace.show("R", R);
        run.trace.atLine(kSelectFloyd);
        CallFloyd(run, L, R);
        run.trace.atLine(kSelectEnd);
    }
    run.trace.atLine(kEnd);
}

}  // namespace varno
