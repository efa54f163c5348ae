// SPDX-License-Identifier: GPL-3.0-or-later
// Hoare's quicksort with the pivot in the middle of the range.
#include "algorithms/hoare_sort.h"
#include "algorithms/routines.h"

namespace varno {

namespace {
int MiddlePosition(Context&, int L, int R) { return (L + R) / 2; }
}  // namespace

void HoarePartition(Context& ctx, int L, int R, int& depth) {
    HoareActivation(ctx, L, R, depth, MiddlePosition, HoarePartition);
}

void RunHoare(Context& ctx) { RunHoareQuicksort(ctx, "  X:=M[(L+R) div 2];", HoarePartition); }

}  // namespace varno
