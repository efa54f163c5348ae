// SPDX-License-Identifier: GPL-3.0-or-later
// Hoare's quicksort with the pivot drawn at random within the range.
#include "algorithms/hoare_sort.h"
#include "algorithms/random.h"
#include "algorithms/routines.h"

namespace varno {

namespace {
// Drawn in silent runs too, so a finished run leaves the generator where an
// animated one would.
int RandomPosition(Context& ctx, int L, int R) { return Random(ctx, R - L + 1) + L; }
const Pivot kRandom{"  X:=M[Random(R-L+1)+L];", RandomPosition};
}  // namespace

void HoarePartitionRandom(Context& ctx, int L, int R, int& depth) { HoareSort(ctx, L, R, depth, kRandom); }

void RunHoareRandom(Context& ctx) { RunHoareQuicksort(ctx, kRandom); }

}  // namespace varno
