// SPDX-License-Identifier: GPL-3.0-or-later
// Bubble sort downwards: each pass carries the smallest remaining value to
// position j, and the compared range shrinks from below.
#include "algorithms/bubble.h"
#include "algorithms/listing.h"
#include "algorithms/neighbour_step.h"
#include "algorithms/routines.h"
#include "tracer/tracer.h"

namespace varno::bubble {

namespace {

constexpr Listing kListing{{
    Declaration(kProcedure, "procedure BSort;"),
    Declaration(kVarIJ, "var i, j : integer;"),
    Declaration(kVarE, "    e    : boolean;"),
    Statement(kBegin, "begin"),
    Statement(kFirstJ, "  j:=0"),
    Statement(kRepeat, "  repeat"),
    Statement(kNoSwapsYet, "    e:=true;", NC_("listing.bubble.no_swaps_yet", "Перестановок ещё нет")),
    Statement(kFor, "    for i:=24 downto j do begin"),
    Statement(kIf, "      if M[i]>M[i+1] then begin"),
    Statement(kSwap, "        Swap(M[i],M[i+1]);"),
    Statement(kSwapMade, "        e:=false;", NC_("listing.bubble.swap_made", "Сделана перестановка")),
    Statement(kIfEnd, "      end;"),
    Statement(kForEnd, "    end;"),
    Statement(kNextJ, "    j:=j+1;"),
    Statement(kUntil, "  until e;", NC_("listing.bubble.until", "Закончить если нет перестановок")),
    Statement(kEnd, "end;"),
}};

}  // namespace

consteval int LineOf(Line line) { return kListing.announced(line); }

}  // namespace varno::bubble

namespace varno {

using namespace bubble;  // the listing's line names

std::span<const ListingLine> BubbleListing() { return kListing; }

void RunBubble(Run& run) {
    ShowTrace(run, {{"i", "0"}, {"j", "0"}, {"e", "false"}}, kListing);
    ResetRun(run);
    run.trace.atLine(kBegin);
    run.trace.atLine(kFirstJ);
    int j = 0;
    run.trace.show("j", j);
    run.trace.atLine(kRepeat);  // once per run: a new pass starts at the e:=true line
    bool e = true;
    do {
        run.trace.atLine(kNoSwapsYet);
        e = true;
        run.trace.show("e", "true");
        for (int i = 24; i >= j; --i) NeighbourStep(run, i, e, {kFor, kIf, kSwap, kSwapMade, kIfEnd, kForEnd});
        run.trace.atLine(kNextJ);
        ++j;
        run.trace.show("j", j);
        run.trace.atLine(kUntil);
    } while (!e);
    run.trace.atLine(kEnd);
}

}  // namespace varno
