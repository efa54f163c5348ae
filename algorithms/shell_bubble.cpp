// SPDX-License-Identifier: GPL-3.0-or-later
// Shell's method with a halving gap; every walk goes down to the front of
// its chain, exchanging each out-of-order pair on the way.
#include "algorithms/shell_bubble.h"
#include "algorithms/highlight.h"
#include "algorithms/listing.h"
#include "algorithms/routines.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno::shell_bubble {

namespace {

constexpr Listing kListing{{
    Declaration(kProcedure, "procedure ShSort;"),
    Declaration(kVar, "Var I,J,K,N:Integer;"),
    Statement(kBegin, "begin"),
    Statement(kFirstN, "  N:=26 div 2;"),
    Statement(kWhileN, "  While N<>0 do begin"),
    Statement(kK, "    K:=26-N;"),
    Statement(kForJ, "    For J:=1 to K do begin"),
    Statement(kIFromJ, "      I:=J;"),
    Statement(kWhileI, "      While I>=1 do begin"),
    // M[I+M-1] on purpose: the pair compared is the one the next line swaps.
    Statement(kIf, "        If M[I-1]>M[I+M-1] then"),
    Statement(kSwap, "          Swap(M[I-1],M[I+N-1]);"),
    Statement(kPrevI, "        I:=I-N;"),
    Statement(kWhileIEnd, "      end;"),
    Statement(kForJEnd, "    end;"),
    Statement(kHalveN, "    N:=N div 2;"),
    Statement(kWhileNEnd, "  end;"),
    Statement(kEnd, "end;"),
}};

}  // namespace

consteval int LineOf(Line line) { return kListing.announced(line); }

}  // namespace varno::shell_bubble

namespace varno {

using namespace shell_bubble;  // the listing's line names

std::span<const ListingLine> ShellBubbleListing() { return kListing; }

void RunShellBubble(Run& run) {
    ShowTrace(run, {{"I", "0"}, {"J", "0"}, {"K", "0"}, {"N", "0"}}, kListing);
    // Announced before ResetRun, so a pause left from before the run stops here.
    run.trace.atLine(kBegin);
    ResetRun(run);
    int n = 13;
    run.trace.show("N", "13");
    run.trace.atLine(kFirstN);
    while (n != 0) {
        run.trace.atLine(kWhileN);
        const int k = 26 - n;
        run.trace.show("K", k);
        run.trace.atLine(kK);
        for (int j = 1; j <= k; ++j) {
            run.trace.show("J", j);
            run.trace.atLine(kForJ);
            int i = j;
            run.trace.show("I", i);
            run.trace.atLine(kIFromJ);
            while (i >= 1) {
                run.trace.atLine(kWhileI);
                HighlightAtLine(run, kIf, {{0, i - 1}, {0, i + n - 1}}, 30, 200, Unlight::All);
                const int a = run.board.countedRead(0, i - 1);
                const int b = run.board.countedRead(0, i + n - 1);
                if (a > b) {
                    run.trace.atLine(kSwap);
                    run.board.exchange(0, i - 1, 0, i + n - 1);
                }
                run.trace.atLine(kPrevI);
                i -= n;
                run.trace.show("I", i);
                run.trace.atLine(kWhileIEnd);
            }
            run.trace.atLine(kForJEnd);
        }
        run.trace.atLine(kHalveN);
        n /= 2;
        run.trace.show("N", n);
        run.trace.atLine(kWhileNEnd);
    }
    run.trace.atLine(kEnd);
}

}  // namespace varno
