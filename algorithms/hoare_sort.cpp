// SPDX-License-Identifier: GPL-3.0-or-later
// Hoare's partition-exchange sort on row 0, written once for both entries.
#include "algorithms/hoare_sort.h"

#include <string>

#include "algorithms/highlight.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

using namespace quicksort;  // the listing's line names

namespace {
// Not one of the listing's variables: a caption, and so a text.
constexpr Text kDepth = NC_("watch.quicksort.depth", "Глубина рекурсии");

// The caption comes from the same lookup that names the first watch row in RunHoareQuicksort, so
// both refer to one row.
void ShowDepth(Run& run, int depth) { run.trace.show(std::string(run.texts(kDepth)), depth); }
}  // namespace

// Partitions L..R around a pivot value, then sorts L..J and I..R by recursion. `depth` is shared
// by reference: each activation adds one on entry and takes it off at the end, so it returns to
// the caller unchanged.
void HoareSort(Run& run, int L, int R, int& depth, const Pivot& pivot) {
    depth = depth + 1;
    ShowDepth(run, depth);
    LightRange(run, 0, L, R, 100, 1000);
    run.trace.atLine(kSortBegin);
    run.trace.show("L", L);
    run.trace.show("R", R);
    run.board.dimAll();
    run.trace.atLine(kIFromL);
    int I = L;
    run.trace.show("I", I);
    run.trace.atLine(kJFromR);
    int J = R;
    run.trace.show("J", J);
    run.trace.atLine(kPivot);
    const int P = pivot.position(run, L, R);
    // X keeps the pivot's value, not its place: exchanges may move the pivot, and the scans still
    // compare with the same number.
    const int X = run.board.countedRead(0, P);
    run.trace.show("X", X);
    Light(run, {{0, P}}, 1000, 10);
    do {
        run.trace.atLine(kRepeat);
        while (run.board.countedRead(0, I) < X) {
            HighlightAtLine(run, kWhileI, {{0, I}}, 10, 100, Unlight::These);
            run.trace.atLine(kNextI);
            I = I + 1;
            run.trace.show("I", I);
        }
        while (run.board.countedRead(0, J) > X) {
            HighlightAtLine(run, kWhileJ, {{0, J}}, 10, 100, Unlight::These);
            run.trace.atLine(kPrevJ);
            J = J - 1;
            run.trace.show("J", J);
        }
        run.trace.atLine(kIf);
        // I = J must enter too: the exchange changes nothing, but the steps after it move the
        // indices past each other. With < both would stay put and the loop would never end.
        if (I <= J) {
            run.trace.atLine(kSwap);
            run.board.exchange(0, I, 0, J);
            run.trace.atLine(kSwapNextI);
            I = I + 1;
            run.trace.show("I", I);
            run.trace.atLine(kSwapPrevJ);
            J = J - 1;
            run.trace.show("J", J);
            run.trace.atLine(kIfEnd);
        }
        run.trace.atLine(kUntil);
    } while (I <= J);
    // Slots L..J now hold values up to X and I..R values from X upwards. For 3 1 2 with X = 1, one
    // exchange gives 1 3 2 with I = 1 and J = 0, so only the right part, slots 1..2, is sorted
    // further.
    run.board.dimAll();
    run.trace.atLine(kIfLeft);
    if (J > L) {
        run.trace.atLine(kSortLeft);
        HoareSort(run, L, J, depth, pivot);
    }
    run.trace.atLine(kIfRight);
    if (I < R) {
        run.trace.atLine(kSortRight);
        HoareSort(run, I, R, depth, pivot);
    }
    run.trace.atLine(kSortEnd);
    depth = depth - 1;
    ShowDepth(run, depth);
}

void RunHoareQuicksort(Run& run, const Pivot& pivot) {
    ShowTrace(run, {{run.texts(kDepth), "0"}, {"I", "0"}, {"J", "0"}, {"X", "0"}, {"L", "0"}, {"R", "0"}},
              pivot.listing);
    int depth = 0;
    ResetRun(run);
    run.trace.atLine(kBegin);
    run.trace.atLine(kSortAll);
    // Both bounds are included, so this covers 26 slots. The outermost activation shows depth 1.
    HoareSort(run, 0, 25, depth, pivot);
    run.trace.atLine(kEnd);
}

}  // namespace varno
