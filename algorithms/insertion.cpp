// SPDX-License-Identifier: GPL-3.0-or-later
// Straight insertion by neighbour exchanges: the value at position i moves
// down one exchange at a time while it is smaller than its left neighbour.
#include "algorithms/insertion.h"
#include "algorithms/highlight.h"
#include "algorithms/listing.h"
#include "algorithms/routines.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno::insertion {

namespace {

constexpr Listing kListing{{
    Declaration(kProcedure, "procedure InsSort;"),
    Declaration(kVar, "var i,j:integer;", NC_("listing.insertion.var", "в данном написании")),
    // The comment's words stand further in than the others'.
    Statement(kBegin, "begin", NC_("listing.insertion.begin", "это модификация пузырька"), " {      "),
    Statement(kFor, "  for i:=1 to 25 do begin"),
    Statement(kJFromI, "    j:=i;"),
    Statement(kWhile, "    while(M[j]<M[j-1])do begin"),
    Statement(kSwap, "      Swap(M[j],M[j-1]);"),
    Statement(kPrevJ, "      J:=J-1;"),
    Statement(kWhileEnd, "    end;"),
    Statement(kForEnd, "  end;"),
    Statement(kEnd, "end;"),
}};

}  // namespace

consteval int LineOf(Line line) { return kListing.announced(line); }

}  // namespace varno::insertion

namespace varno {

using namespace insertion;  // the listing's line names

namespace {

// The while test, the lower slot read first. At j = 0 the left neighbour is
// outside the board and reads as an uncounted 0, which ends the insertion
// there without a bound test on j.
bool SmallerThanLeft(Run& run, int j) {
    const int a = run.board.countedRead(0, j);
    const int b = run.board.countedRead(0, j - 1);
    return a < b;
}

}  // namespace

std::span<const ListingLine> InsertionListing() { return kListing; }

void RunInsertion(Run& run) {
    ShowTrace(run, {{"I", "0"}, {"J", "0"}}, kListing);
    // Announced before the counters and stepping flags are reset, so a pause
    // left over from before the run stops here.
    run.trace.atLine(kBegin);
    ResetRun(run);
    for (int i = 1; i <= 25; ++i) {
        run.trace.atLine(kFor);
        run.trace.show("I", i);
        int j = i;
        run.trace.atLine(kJFromI);
        run.trace.show("J", j);
        while (SmallerThanLeft(run, j)) {
            // The while line is shown only for a test that holds, once the
            // pair has been lit; the bars then glide unlit.
            HighlightAtLine(run, kWhile, {{0, j}, {0, j - 1}}, 100, 300, Unlight::All);
            run.trace.atLine(kSwap);
            run.board.exchange(0, j, 0, j - 1);
            run.trace.atLine(kPrevJ);
            --j;
            run.trace.show("J", j);
            run.trace.atLine(kWhileEnd);
        }
        run.trace.atLine(kForEnd);
    }
    run.trace.atLine(kEnd);
}

}  // namespace varno
