// SPDX-License-Identifier: GPL-3.0-or-later
// Hoare's quicksort with the pivot in the middle of the range.
#include "algorithms/hoare_sort.h"
#include "algorithms/routines.h"

namespace varno {

namespace {
int MiddlePosition(Run&, int L, int R) { return (L + R) / 2; }
constexpr auto kListing = quicksort::ListingWith("  X:=M[(L+R) div 2];");
}  // namespace

std::span<const ListingLine> HoareListing() { return kListing; }

const Pivot kMiddlePivot{kListing, MiddlePosition};

void RunHoare(Run& run) { RunHoareQuicksort(run, kMiddlePivot); }

}  // namespace varno
