// SPDX-License-Identifier: GPL-3.0-or-later
// Hoare's quicksort, shared by the middle-pivot and the random-pivot entry:
// they differ only in how an activation picks its pivot and in how the
// listing words that line.
#pragma once

#include <span>
#include <string_view>

#include "algorithms/listing.h"
#include "algorithms/run.h"

namespace varno {

namespace quicksort {

enum Line {
    kProcedure,
    kSort,
    kSortVar,
    kSortIJX,
    kSortBegin,
    kIFromL,
    kJFromR,
    kPivot,
    kRepeat,
    kWhileI,
    kNextI,
    kWhileJ,
    kPrevJ,
    kIf,
    kSwap,
    kSwapNextI,
    kSwapPrevJ,
    kIfEnd,
    kUntil,
    kIfLeft,
    kSortLeft,
    kIfRight,
    kSortRight,
    kSortEnd,
    kBegin,
    kSortAll,
    kEnd,
};

// Both entries' listing, `pivot` the code of their X:= line.
consteval auto ListingWith(std::string_view pivot) {
    return Listing{{
        Declaration(kProcedure, "procedure QSort;"),
        Declaration(kSort, "Procedure Sort(L,R:Integer);"),
        Declaration(kSortVar, "Var"),
        Declaration(kSortIJX, "  I,J,X:Integer;"),
        Statement(kSortBegin, "begin"),
        Statement(kIFromL, "  I:=L;"),
        Statement(kJFromR, "  J:=R;"),
        Statement(kPivot, pivot),
        Statement(kRepeat, "  Repeat"),
        Statement(kWhileI, "    While M[I]<X do"),
        Statement(kNextI, "      I:=I+1;"),
        Statement(kWhileJ, "    While M[J]>X do"),
        Statement(kPrevJ, "      J:=J-1;"),
        Statement(kIf, "    If I<=J then begin"),
        Statement(kSwap, "        Swap(M[i],M[j]);"),
        Statement(kSwapNextI, "        I:=I+1;"),
        Statement(kSwapPrevJ, "        J:=J-1;"),
        Statement(kIfEnd, "      end;"),
        Statement(kUntil, "  until I>J;"),
        Statement(kIfLeft, "  If J>L then"),
        Statement(kSortLeft, "    Sort(L,J);"),
        Statement(kIfRight, "  If I<R then"),
        Statement(kSortRight, "    Sort(I,R);"),
        Statement(kSortEnd, "end;"),
        Statement(kBegin, "begin"),
        Statement(kSortAll, "  Sort (0,25);"),
        Statement(kEnd, "end;"),
    }};
}

consteval int LineOf(Line line) { return ListingWith({}).announced(line); }

}  // namespace quicksort

// An entry's pivot rule: its listing, which words the X:= line its own way,
// and the position that line takes within L..R.
struct Pivot {
    std::span<const ListingLine> listing;
    int (*position)(Run& run, int L, int R);
};

// One activation of Sort(L, R), recursing by the same pivot rule. `depth` is
// the run's recursion depth counter.
void HoareSort(Run& run, int L, int R, int& depth, const Pivot& pivot);

// The whole run: listing, watch, then Sort(0, 25).
void RunHoareQuicksort(Run& run, const Pivot& pivot);

// The two entries' rules: the middle of the range, a random place in it.
extern const Pivot kMiddlePivot;
extern const Pivot kRandomPivot;

}  // namespace varno
