// SPDX-License-Identifier: GPL-3.0-or-later
// Natural merge through two queues: Q[true] is row 1, Q[false] is row 2. The
// merge never looks for run boundaries; repeating the passes sorts the row.
#include "algorithms/natural_merge.h"
#include "algorithms/listing.h"
#include "algorithms/routines.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno::natural_merge {

namespace {

// Sorts row 0 by repeated passes, each a split followed by a merge. The split deals row 0 out to
// the two queues, changing queue after each value that is not smaller than its successor; the
// merge brings all 26 values back, taking the smaller front. The merge also checks the row it
// builds, and the first pass without a fall ends the run. Each step announces its line of the
// table below.
constexpr Listing kListing{{
    Declaration(kProcedure, "procedure NatSort;"),
    Declaration(kVarF, "var f:boolean;"),
    Declaration(kVarQ, "    Q:array[false..true]of queue;"),
    Declaration(kVarI, "    i:integer;"),
    Statement(kBegin, "begin"),
    Statement(kInitFalse, "  InitQueue(Q[false]);"),
    Statement(kInitTrue, "  InitQueue(Q[true]);"),
    Statement(kRepeat, "  repeat"),
    Statement(kSplitF, "    f:=true;"),
    Statement(kSplitFor, "    for i:=0 to 24 do begin"),
    Statement(kIfRises, "      if M[i]<M[i+1] then"),
    Statement(kPushRising, "        Push(M[i],Q[f]);"),
    Statement(kElse, "      else begin"),
    Statement(kPushFalling, "        Push(M[i],Q[f]);"),
    Statement(kSwitchQueue, "        f:=not f;"),
    Statement(kElseEnd, "      end;"),
    Statement(kSplitForEnd, "    end;"),
    Statement(kPushLast, "    Push(M[i],Q[f]);"),
    Statement(kMergeF, "    f:=true;"),
    Statement(kMergeFor, "    for i:=0 to 25 do begin"),
    Statement(kIfTrueEmpty, "      if EmptyQueue(Q[true]) then"),
    Statement(kPopFalseOnly, "        M[i]:=Pop(Q[false]);"),
    Statement(kIfFalseEmpty, "      else if EmptyQueue(Q[false]) then"),
    Statement(kPopTrueOnly, "        M[i]:=Pop(Q[true]);"),
    Statement(kIfTrueSmaller, "      else if Top(Q[true])<Top(Q[false]) then"),
    Statement(kPopTrue, "        M[i]:=Pop(Q[true]);"),
    Statement(kElseFalse, "      else"),
    Statement(kPopFalse, "        M[i]:=Pop(Q[false]);"),
    Statement(kIfFalls, "      if i>0 then if M[i-1]>M[i] then"),
    Statement(kNotSorted, "        f:=false;", NC_("listing.natural_merge.not_sorted", "Сортировка не закончена")),
    Statement(kMergeForEnd, "    end;"),
    Statement(kUntil, "  until f;"),
    Statement(kEnd, "end;"),
}};

}  // namespace

// Worked out at compile time, so naming a declaration such as kVarF here fails the build.
consteval int LineOf(Line line) { return kListing.announced(line); }

}  // namespace varno::natural_merge

namespace varno {

using namespace natural_merge;  // the listing's line names

std::span<const ListingLine> NaturalMergeListing() { return kListing; }

void RunNaturalMerge(Run& run) {
    ShowTrace(run, {{"f", "false"}, {"i", "0"}}, kListing);
    ResetRun(run);
    run.trace.atLine(kBegin);
    run.trace.atLine(kInitFalse);
    run.trace.atLine(kInitTrue);

    // Each queue is its row with a fill count and a read position (index 0 unused).
    int fill[3];
    // Both arrays hold nothing usable until the reset at the top of each pass.
    int read[3];
    auto queueRow = [](bool f) { return f ? 1 : 2; };
    // No bounds check: a pass pushes 26 values in all, so even a single queue taking everything
    // stays within slots 0 to 25.
    auto push = [&](int i, int r) {
        run.board.exchange(0, i, r, fill[r]);
        ++fill[r];
    };
    // Does not test for an empty queue itself; the merge must do so before calling it.
    auto pop = [&](int i, int r) {
        run.board.exchange(0, i, r, read[r]);
        ++read[r];
    };
    auto empty = [&](int r) { return read[r] == fill[r]; };

    bool f;
    do {
        run.trace.atLine(kRepeat);
        run.trace.atLine(kSplitF);
        f = true;
        run.trace.show("f", f);
        // Positions only move forward within a pass, so both queues must restart at slot 0;
        // otherwise a later pass could run beyond slot 25.
        fill[1] = fill[2] = read[1] = read[2] = 0;

        // Stops at 24 because each step looks at i + 1; the last value has no successor and is
        // pushed after the loop.
        for (int i = 0; i <= 24; ++i) {
            run.trace.atLine(kSplitFor);
            run.trace.show("i", i);
            run.trace.atLine(kIfRises);
            const int a = run.board.countedRead(0, i);
            const int b = run.board.countedRead(0, i + 1);
            // Equal neighbours also switch queue. For a stretch 3 5 2 4, 3 and 5 go to row 1, then
            // 2 and 4 to row 2, and merging gives 2 3 4 5.
            if (a < b) {
                run.trace.atLine(kPushRising);
                push(i, queueRow(f));
                run.trace.atLine(kElse);
            } else {
                run.trace.atLine(kPushFalling);
                push(i, queueRow(f));
                run.trace.atLine(kSwitchQueue);
                f = !f;
                run.trace.show("f", f);
                run.trace.atLine(kElseEnd);
            }
            run.trace.atLine(kSplitForEnd);
        }
        run.trace.atLine(kPushLast);
        push(25, queueRow(f));
        run.trace.atLine(kMergeF);
        // From here f no longer picks a queue: it says whether the merged row is in order so far.
        f = true;
        run.trace.show("f", f);

        for (int i = 0; i <= 25; ++i) {
            run.trace.atLine(kMergeFor);
            run.trace.show("i", i);
            run.trace.atLine(kIfTrueEmpty);
            // Row 2 cannot be empty too: the merge pops exactly as many values as the split
            // pushed.
            if (empty(1)) {
                run.trace.atLine(kPopFalseOnly);
                pop(i, 2);
                run.trace.atLine(kIfFalseEmpty);
            } else {
                run.trace.atLine(kIfFalseEmpty);
                if (empty(2)) {
                    run.trace.atLine(kPopTrueOnly);
                    pop(i, 1);
                    run.trace.atLine(kIfTrueSmaller);
                } else {
                    run.trace.atLine(kIfTrueSmaller);
                    const int x = run.board.countedRead(1, read[1]);
                    const int y = run.board.countedRead(2, read[2]);
                    // On a tie the value comes from row 2.
                    if (x < y) {
                        run.trace.atLine(kPopTrue);
                        pop(i, 1);
                    } else {
                        run.trace.atLine(kElseFalse);
                        run.trace.atLine(kPopFalse);
                        pop(i, 2);
                    }
                }
            }
            run.trace.atLine(kIfFalls);
            // Must follow the pop, which fills slot i. With 5 3 1, row 1 gets 5 1 and row 2 gets
            // 3; the merge gives 3 5 1, and the fall to 1 calls for another pass, which gives 1 3
            // 5.
            if (FallsAt(run, i)) {
                run.trace.atLine(kNotSorted);
                f = false;
                run.trace.show("f", f);
            }
            run.trace.atLine(kMergeForEnd);
        }
        run.trace.atLine(kUntil);
    } while (!f);
    run.trace.atLine(kEnd);
}

}  // namespace varno
