// SPDX-License-Identifier: GPL-3.0-or-later
// Bubble sort upwards over the whole row every pass: each pass carries the
// largest remaining value up, and the range never shrinks.
#include "algorithms/bubble_unbounded.h"
#include "algorithms/listing.h"
#include "algorithms/neighbour_step.h"
#include "algorithms/routines.h"
#include "tracer/tracer.h"

namespace varno::bubble_unbounded {

namespace {

constexpr Listing kListing{{
    Declaration(kProcedure, "procedure BSort;"),
    Declaration(kVarI, "var i : integer;"),
    Declaration(kVarE, "    e : boolean;"),
    Statement(kBegin, "begin"),
    Statement(kRepeat, "  repeat"),
    Statement(kNoSwapsYet, "    e:=true;", NC_("listing.bubble_unbounded.no_swaps_yet", "Перестановок ещё нет")),
    Statement(kFor, "    for i:=0 to 24 do begin"),
    Statement(kIf, "      if M[i]>M[i+1] then begin"),
    Statement(kSwap, "        Swap(M[i],M[i+1]);"),
    Statement(kSwapMade, "        e:=false;", NC_("listing.bubble_unbounded.swap_made", "Сделана перестановка")),
    Statement(kIfEnd, "      end;"),
    Statement(kForEnd, "    end;"),
    Statement(kUntil, "  until e;", NC_("listing.bubble_unbounded.until", "Закончить если нет перестановок")),
    Statement(kEnd, "end;"),
}};

}  // namespace

consteval int LineOf(Line line) { return kListing.announced(line); }

}  // namespace varno::bubble_unbounded

namespace varno {

using namespace bubble_unbounded;  // the listing's line names

std::span<const ListingLine> BubbleUnboundedListing() { return kListing; }

void RunBubbleUnbounded(Run& run) {
    ShowTrace(run, {{"i", "0"}, {"e", "false"}}, kListing);
    ResetRun(run);
    run.trace.atLine(kBegin);
    run.trace.atLine(kRepeat);  // once per run: a new pass starts at the e:=true line
    bool e = true;
    do {
        run.trace.atLine(kNoSwapsYet);
        e = true;
        run.trace.show("e", "true");
        for (int i = 0; i <= 24; ++i) NeighbourStep(run, i, e, {kFor, kIf, kSwap, kSwapMade, kIfEnd, kForEnd});
        run.trace.atLine(kUntil);
    } while (!e);
    run.trace.atLine(kEnd);
}

}  // namespace varno
