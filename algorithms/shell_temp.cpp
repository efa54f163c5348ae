// SPDX-License-Identifier: GPL-3.0-or-later
// Shell's method with the step table, moving the value being inserted out
// to the temporary slot and shifting the larger chain values up into the gap.
#include "algorithms/shell_temp.h"
#include "algorithms/highlight.h"
#include "algorithms/listing.h"
#include "algorithms/routines.h"
#include "algorithms/shell_steps.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno::shell_temp {

namespace {

constexpr Listing kListing{{
    Declaration(kProcedure, "procedure ShSort;"),
    Declaration(kSteps, kShellStepsDeclaration),
    Declaration(kVar, "var i,j,k,shag:integer;"),
    Statement(kBegin, "begin"),
    Statement(kForK, "  for k:=1 to 5 do begin"),
    Statement(kShag, "    shag:=a[k];"),
    Statement(kForI, "    for i:=shag to 25 do begin"),
    Statement(kTakeOut, "      GTemp:=M[i];"),
    Statement(kJ, "      j:=i-shag;"),
    Statement(kWhile, "      while (GTemp<M[j]) and (j>=0) do begin"),
    Statement(kShift, "        M[j+shag]:=M[j];"),
    Statement(kPrevJ, "        j:=j-shag;"),
    Statement(kWhileEnd, "      end;"),
    Statement(kPutBack, "      M[j+shag]:=GTemp"),
    Statement(kForIEnd, "    end;"),
    Statement(kForKEnd, "  end;"),
    Statement(kEnd, "end;"),
}};

}  // namespace

consteval int LineOf(Line line) { return kListing.announced(line); }

}  // namespace varno::shell_temp

namespace varno {

using namespace shell_temp;  // the listing's line names

std::span<const ListingLine> ShellTempListing() { return kListing; }

void RunShellTemp(Run& run) {
    ShowTrace(run, kShellWatch, kListing);
    ResetRun(run);
    run.trace.atLine(kBegin);
    for (int k = 1; k <= 5; ++k) {
        run.trace.atLine(kForK);
        run.trace.show("K", k);
        run.trace.atLine(kShag);
        const int shag = kShellSteps[static_cast<std::size_t>(k - 1)];
        run.trace.show("shag", shag);
        for (int i = shag; i <= 25; ++i) {
            run.trace.atLine(kForI);
            run.trace.show("I", i);
            HighlightAtLine(run, kTakeOut, {{0, i}}, 30, 200, Unlight::All);
            // Temporary slot second: the trip out is not counted.
            run.board.exchange(0, i, kTempRow, 0);
            run.trace.atLine(kJ);
            int j = i - shag;
            run.trace.show("J", j);
            const auto showGap = [&] {
                HighlightAtLine(run, kWhile, {{kTempRow, 0}, {0, j}, {0, j + shag}}, 30, 200, Unlight::All);
            };
            // Both reads come before j is looked at: below index 0 the board
            // answers 0, uncounted, which ends the chain by itself.
            const auto shifts = [&] {
                const int t = run.board.countedRead(kTempRow, 0);
                const int b = run.board.countedRead(0, j);
                return t < b && j >= 0;
            };
            showGap();
            while (shifts()) {
                run.trace.atLine(kShift);
                run.board.exchange(0, j + shag, 0, j);
                run.trace.atLine(kPrevJ);
                j -= shag;
                run.trace.show("J", j);
                run.trace.atLine(kWhileEnd);
                showGap();
            }
            run.trace.atLine(kPutBack);
            run.board.exchange(kTempRow, 0, 0, j + shag);
            run.trace.atLine(kForIEnd);
        }
        run.trace.atLine(kForKEnd);
    }
    run.trace.atLine(kEnd);
}

}  // namespace varno
