// SPDX-License-Identifier: GPL-3.0-or-later
// Straight selection with exchange; also the presets' silent orderer.
#include "algorithms/selection.h"
#include "algorithms/highlight.h"
#include "algorithms/listing.h"
#include "algorithms/routines.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno::selection {

namespace {

// Sorts row 0 by choosing the smallest remaining value for each position in turn. For each j, an
// inner scan keeps k on the smallest slot seen so far, and a single exchange then brings that
// value to j, so the slots before j are final. The lights follow k and the probed slot i alongside
// the announced lines.
constexpr Listing kListing{{
    Declaration(kProcedure, "procedure SSort;"),
    Declaration(kVarI, "var i : integer;"),
    Declaration(kVarJ, "    j : integer;"),
    Declaration(kVarK, "    k : integer;"),
    Statement(kBegin, "begin"),
    Statement(kForJ, "  for j:=0 to 24 do begin"),
    Statement(kKFromJ, "    k:=j;"),
    Statement(kForI, "    for i:=j+1 to 25 do begin"),
    Statement(kIf, "      if M[k]>M[i] then"),
    Statement(kKFromI, "        k:=i;"),
    Statement(kForIEnd, "    end;"),
    Statement(kSwap, "    Swap(M[j],M[k]);"),
    Statement(kForJEnd, "  end;"),
    Statement(kEnd, "end;"),
}};

}  // namespace

consteval int LineOf(Line line) { return kListing.announced(line); }

}  // namespace varno::selection

namespace varno {

using namespace selection;  // the listing's line names

std::span<const ListingLine> SelectionListing() { return kListing; }

void RunSelection(Run& run) {
    ShowTrace(run, {{"i", "0"}, {"j", "0"}, {"k", "0"}}, kListing);
    ResetRun(run);
    run.trace.atLine(kBegin);
    // Position 25 needs no turn: after 25 rounds the one value left is the largest.
    for (int j = 0; j <= 24; ++j) {
        run.trace.atLine(kForJ);
        run.trace.show("j", j);
        run.trace.atLine(kKFromJ);
        int k = j;
        run.trace.show("k", k);
        if (run.traced()) run.board.glow(0, k, 1000);
        for (int i = j + 1; i <= 25; ++i) {
            run.trace.atLine(kForI);
            run.trace.show("i", i);
            const bool probeLit = Light(run, {{0, i}}, 10, 200);
            run.trace.atLine(kIf);
            const int a = run.board.countedRead(0, k);
            const int b = run.board.countedRead(0, i);
            // Strict, so the first of equal values stays chosen: with 4 2 2, k moves from 0 to 1
            // and stays there.
            if (a > b) {
                // The old k must be dimmed before k is overwritten, or its slot would no longer be
                // known.
                run.board.dim(0, k);
                run.trace.atLine(kKFromI);
                if (probeLit) run.board.dim(0, i);
                k = i;
                run.trace.show("k", k);
                if (run.traced()) run.board.glow(0, k, 1000);
            } else if (probeLit) {
                run.board.dim(0, i);
            }
            run.trace.atLine(kForIEnd);
        }
        Light(run, {{0, j}}, 1000, 100);
        run.trace.atLine(kSwap);
        run.board.dimAll();
        // Called even when k equals j, so the run makes 25 exchange calls whatever the starting
        // order.
        run.board.exchange(0, j, 0, k);
        run.trace.atLine(kForJEnd);
    }
    run.trace.atLine(kEnd);
}

}  // namespace varno
