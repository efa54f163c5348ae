// SPDX-License-Identifier: GPL-3.0-or-later
// Linear selection into row 1: the row is copied out silently, then each
// position of row 0 takes the smallest value left in row 1. Values already
// taken back are recognised by their empty slots.
#include "algorithms/linear_selection.h"
#include "algorithms/highlight.h"
#include "algorithms/listing.h"
#include "algorithms/routines.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno::linear_selection {

namespace {

constexpr Listing kListing{{
    Declaration(kProcedure, "procedure LSSort;"),
    Declaration(kVar, "var i,j,k:integer;"),
    Statement(kBegin, "begin", NC_("listing.linear_selection.begin", "сортировка только уникальных элементов")),
    Statement(kCopy, "  N:=M;"),
    Statement(kForJ, "  for j:=0 to 25 do begin"),
    Statement(kFirstK, "    k:=0;"),
    Statement(kForI, "    for i:=0 to 25 do"),
    Statement(kIf, "      if (N[k]>N[i]) and (N[i]>M[j-1])then"),
    Statement(kKFromI, "        k:=i;"),
    Statement(kTakeBack, "    M[j]:=N[k];"),
    Statement(kForJEnd, "  end;"),
    Statement(kEnd, "end;"),
}};

}  // namespace

consteval int LineOf(Line line) { return kListing.announced(line); }

}  // namespace varno::linear_selection

namespace varno {

using namespace linear_selection;  // the listing's line names

std::span<const ListingLine> LinearSelectionListing() { return kListing; }

void RunLinearSelection(Run& run) {
    ShowTrace(run, {{"i", "0"}, {"j", "0"}, {"k", "0"}}, kListing);
    // Announced before the counters restart, so a pause left over from
    // earlier stops here.
    run.trace.atLine(kBegin);
    ResetRun(run);
    run.trace.atLine(kCopy);

    // The copy is shown as one step. Its exchanges still let messages through;
    // a Finish handled among them stays in force after it.
    {
        const SilentScope copy(run.mode);
        for (int j = 0; j <= 25; ++j) run.board.exchange(0, j, 1, j);
    }
    // The counters restart for the selection proper, unless a Finish came
    // during the copy: a finished run shows "???", like every other.
    if (run.mode.finishRequested()) run.trace.resetStepping();
    else ResetRun(run);

    for (int j = 0; j <= 25; ++j) {
        run.trace.atLine(kForJ);
        run.trace.show("j", j);
        int k = 0;
        run.trace.show("k", k);
        run.trace.atLine(kFirstK);
        if (run.traced()) run.board.glow(1, 0, 1000);
        for (int i = 0; i <= 25; ++i) {
            run.trace.atLine(kForI);
            run.trace.show("i", i);
            if (Light(run, {{1, i}}, 10, 200)) run.board.dim(1, i);
            run.trace.atLine(kIf);
            // An empty slot (0) is a value already taken back: it never wins
            // against a value, and an empty candidate loses to any probe.
            bool taken = false;
            const int a = run.board.countedRead(1, k);
            const int b = run.board.countedRead(1, i);
            if (a > b) {
                const int c = run.board.countedRead(1, i);
                if (c != 0) taken = true;
            }
            if (!taken) {
                const int d = run.board.countedRead(1, k);
                if (d == 0) taken = true;
            }
            if (taken) {
                run.trace.atLine(kKFromI);
                if (run.traced()) run.board.dim(1, k);
                k = i;
                if (run.traced()) run.board.glow(1, k, 1000);
                run.trace.show("k", k);
            }
        }
        Light(run, {{0, j}}, 100, 100);
        run.trace.atLine(kTakeBack);
        run.board.dimAll();
        run.board.exchange(0, j, 1, k);
        run.trace.atLine(kForJEnd);
    }
    run.trace.atLine(kEnd);
}

}  // namespace varno
