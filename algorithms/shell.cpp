// SPDX-License-Identifier: GPL-3.0-or-later
// Shell's method with the step table: each value sinks down its chain by
// exchanges with its chain neighbour.
#include "algorithms/shell.h"
#include "algorithms/highlight.h"
#include "algorithms/listing.h"
#include "algorithms/routines.h"
#include "algorithms/shell_steps.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno::shell {

namespace {

// Rows stand in the order of the Line names; the routine announces the Statement rows and none of
// the Declaration rows.
constexpr Listing kListing{{
    Declaration(kProcedure, "procedure ShSort;"),
    Declaration(kSteps, kShellStepsDeclaration),
    Declaration(kVar, "var i,j,k,shag:integer;"),
    Statement(kBegin, "begin"),
    Statement(kForK, "  for k:=1 to 5 do begin"),
    Statement(kShag, "    shag:=a[k];"),
    Statement(kForI, "    for i:=shag to 25 do begin"),
    Statement(kJ, "      j:=i-shag;"),
    Statement(kWhile, "      while (M[j+shag]<M[j]) and (j>=0) do begin"),
    Statement(kSwap, "        Swap(M[j+shag],M[j]);"),
    Statement(kPrevJ, "        j:=j-shag;"),
    Statement(kWhileEnd, "      end;"),
    Statement(kForIEnd, "    end;"),
    Statement(kForKEnd, "  end;"),
    Statement(kEnd, "end;"),
}};

}  // namespace

consteval int LineOf(Line line) { return kListing.announced(line); }

}  // namespace varno::shell

namespace varno {

using namespace shell;  // the listing's line names

std::span<const ListingLine> ShellListing() { return kListing; }

// Sorts row 0 in five passes. The last has step 1, a plain insertion by exchanges, so the row ends
// ascending however the wider steps left it.
void RunShell(Run& run) {
    ShowTrace(run, kShellWatch, kListing);
    ResetRun(run);
    // Announced after ResetRun has restarted the stepping state, so a pause left from before the
    // run does not hold it here.
    run.trace.atLine(kBegin);
    for (int k = 1; k <= 5; ++k) {
        run.trace.atLine(kForK);
        run.trace.show("K", k);
        run.trace.atLine(kShag);
        // k counts from 1 as in the listing, the table from 0: k = 1 gives 17, k = 5 gives 1.
        const int shag = kShellSteps[static_cast<std::size_t>(k - 1)];
        run.trace.show("shag", shag);
        for (int i = shag; i <= 25; ++i) {
            run.trace.atLine(kForI);
            run.trace.show("I", i);
            run.trace.atLine(kJ);
            int j = i - shag;
            run.trace.show("J", j);
            // Holds j by reference, so each call lights the pair as j stands then.
            const auto showPair = [&] { HighlightAtLine(run, kWhile, {{0, j}, {0, j + shag}}, 30, 200, Unlight::All); };
            // Both reads come before j is looked at: below index 0 the board
            // answers 0, uncounted, which ends the chain by itself.
            const auto sinks = [&] {
                const int a = run.board.countedRead(0, j + shag);
                const int b = run.board.countedRead(0, j);
                // Strictly less, so an equal neighbour ends the walk.
                return a < b && j >= 0;
            };
            showPair();
            while (sinks()) {
                run.trace.atLine(kSwap);
                run.board.exchange(0, j + shag, 0, j);
                run.trace.atLine(kPrevJ);
                // The sinking value now lies at j, which this step turns into j + shag. With shag
                // 5 and i = 12 the pairs are 12 and 7, then 7 and 2; j = -3 ends it.
                j -= shag;
                run.trace.show("J", j);
                run.trace.atLine(kWhileEnd);
                showPair();
            }
            run.trace.atLine(kForIEnd);
        }
        run.trace.atLine(kForKEnd);
    }
    run.trace.atLine(kEnd);
}

}  // namespace varno
