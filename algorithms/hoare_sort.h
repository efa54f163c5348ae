// SPDX-License-Identifier: GPL-3.0-or-later
// Hoare's quicksort, shared by the middle-pivot and the random-pivot entry:
// they differ only in how an activation picks its pivot and in how the
// listing words that line.
#pragma once

#include "board/context.h"

namespace varno {

// One activation of Sort(L, R) of a quicksort run. `depth` is the run's
// recursion depth counter, passed on to the recursive calls.
using HoareSortFn = void (*)(Context& ctx, int L, int R, int& depth);

// The pivot position within L..R for one activation.
using PivotPositionFn = int (*)(Context& ctx, int L, int R);

// The recursive Sort of each entry.
void HoarePartition(Context& ctx, int L, int R, int& depth);
void HoarePartitionRandom(Context& ctx, int L, int R, int& depth);

// The body of Sort(L, R): `pivot` chooses the pivot position, `sort` is the
// entry's own Sort for the recursive calls.
void HoareActivation(Context& ctx, int L, int R, int& depth, PivotPositionFn pivot, HoareSortFn sort);

// The whole run: listing (with `pivotLine` as the pivot's line), watch,
// then Sort(0, 25) through `sort`.
void RunHoareQuicksort(Context& ctx, const char* pivotLine, HoareSortFn sort);

}  // namespace varno
