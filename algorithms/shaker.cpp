// SPDX-License-Identifier: GPL-3.0-or-later
// Shaker sort: each pass runs up, carrying the largest value of the range to
// its top, and, if that made an exchange, back down, carrying the smallest
// to its bottom; the range shrinks by one at each end per pass.
#include "algorithms/shaker.h"
#include "algorithms/listing.h"
#include "algorithms/neighbour_step.h"
#include "algorithms/routines.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno::shaker {

namespace {

constexpr Listing kListing{{
    Declaration(kProcedure, "procedure B2Sort;"),
    Declaration(kVarIK, "var i, k : integer;"),
    Declaration(kVarE, "    e    : boolean;"),
    Statement(kBegin, "begin"),
    Statement(kFirstK, "  k:=0;"),
    Statement(kRepeat, "  repeat"),
    Statement(kNoSwapsYet, "    e:=true;", NC_("listing.shaker.no_swaps_yet", "Перестановок ещё нет")),
    Statement(kUpFor, "    for i:=k to 24-k do begin"),
    Statement(kUpIf, "      if M[i]>M[i+1] then begin"),
    Statement(kUpSwap, "        Swap(M[i],M[i+1]);"),
    Statement(kUpSwapMade, "        e:=false;", NC_("listing.shaker.up_swap_made", "Сделана перестановка")),
    Statement(kUpIfEnd, "      end;"),
    Statement(kUpForEnd, "    end;"),
    Statement(kIfSwapped, "    if not e then begin"),
    Statement(kNoSwapsDownYet, "      e:=true;"),
    Statement(kDownFor, "      for i:=24-k-1 downto k do begin"),
    Statement(kDownIf, "        if M[i]>M[i+1] then begin"),
    Statement(kDownSwap, "          Swap(M[i],M[i+1]);"),
    Statement(kDownSwapMade, "          e:=false;", NC_("listing.shaker.down_swap_made", "Сделана перестановка")),
    Statement(kDownIfEnd, "        end;"),
    Statement(kDownForEnd, "      end;"),
    Statement(kIfSwappedEnd, "    end;"),
    Statement(kNextK, "    k:=k+1;"),
    Statement(kUntil, "  until e;", NC_("listing.shaker.until", "Закончить если нет перестановок")),
    Statement(kEnd, "end;"),
}};

}  // namespace

consteval int LineOf(Line line) { return kListing.announced(line); }

}  // namespace varno::shaker

namespace varno {

using namespace shaker;  // the listing's line names

namespace {

// The way down lights the pair differently from the way up and keeps it lit
// until the e:=false and end lines have been shown.
void DownwardStep(Run& run, int i, bool& e) {
    run.trace.atLine(kDownFor);
    run.trace.show("i", i);
    bool lit = false;
    if (run.traced()) {
        run.board.glow(0, i, 10);
        run.board.glow(0, i + 1, 20);
        run.sleep(150);
        lit = true;
    }
    run.trace.atLine(kDownIf);
    const int a = run.board.countedRead(0, i);
    const int b = run.board.countedRead(0, i + 1);
    if (a > b) {
        run.trace.atLine(kDownSwap);
        run.board.exchange(0, i, 0, i + 1);
        run.trace.atLine(kDownSwapMade);
        e = false;
        run.trace.show("e", "false");
        run.trace.atLine(kDownIfEnd);
    }
    if (lit) run.board.dimAll();
    run.trace.atLine(kDownForEnd);
}

}  // namespace

std::span<const ListingLine> ShakerListing() { return kListing; }

void RunShaker(Run& run) {
    ShowTrace(run, {{"i", "0"}, {"e", "false"}, {"k", "0"}}, kListing);
    ResetRun(run);
    run.trace.atLine(kBegin);
    run.trace.atLine(kFirstK);
    int k = 0;
    run.trace.show("k", k);
    run.trace.atLine(kRepeat);  // once per run: a new pass starts at the e:=true line
    bool e = true;
    do {
        run.trace.atLine(kNoSwapsYet);
        e = true;
        run.trace.show("e", "true");
        for (int i = k; i <= 24 - k; ++i)
            NeighbourStep(run, i, e, {kUpFor, kUpIf, kUpSwap, kUpSwapMade, kUpIfEnd, kUpForEnd});
        run.trace.atLine(kIfSwapped);
        if (!e) {
            run.trace.atLine(kNoSwapsDownYet);
            e = true;
            run.trace.show("e", "true");
            for (int i = 23 - k; i >= k; --i) DownwardStep(run, i, e);
            run.trace.atLine(kIfSwappedEnd);
        }
        run.trace.atLine(kNextK);
        ++k;
        run.trace.show("k", k);
        run.trace.atLine(kUntil);
    } while (!e);
    run.trace.atLine(kEnd);
}

}  // namespace varno
