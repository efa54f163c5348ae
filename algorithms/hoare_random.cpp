// SPDX-License-Identifier: GPL-3.0-or-later
// Hoare's quicksort with the pivot drawn at random within the range.
#include "algorithms/hoare_sort.h"
#include "algorithms/random.h"
#include "algorithms/routines.h"

namespace varno {

namespace {
// Drawn in silent runs too, so a finished run leaves the generator where an
// animated one would.
int RandomPosition(Run& run, int L, int R) { return run.random.next(R - L + 1) + L; }
constexpr auto kListing = quicksort::ListingWith("  X:=M[Random(R-L+1)+L];");
}  // namespace

std::span<const ListingLine> HoareRandomListing() { return kListing; }

const Pivot kRandomPivot{kListing, RandomPosition};

void RunHoareRandom(Run& run) { RunHoareQuicksort(run, kRandomPivot); }

}  // namespace varno
