// SPDX-License-Identifier: GPL-3.0-or-later
// Hoare's quicksort, shared by the middle-pivot and the random-pivot entry:
// they differ only in how an activation picks its pivot and in how the
// listing words that line.
#pragma once

#include "algorithms/run.h"

namespace varno {

// An entry's pivot rule: the listing's X:= line and the position it takes
// within L..R.
struct Pivot {
    const char* line;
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
