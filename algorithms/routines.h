// SPDX-License-Identifier: GPL-3.0-or-later
// The sort routines, one unit each. Every routine takes only what a run
// works with and runs to its end inside the call.
#pragma once

#include <span>

#include "algorithms/listing.h"
#include "algorithms/run.h"

namespace varno {

void RunBubble(Run& run);
void RunBubbleUnbounded(Run& run);
void RunInsertion(Run& run);
void RunSelection(Run& run);
void RunShaker(Run& run);
void RunShell(Run& run);
void RunShellTemp(Run& run);
void RunShellBubble(Run& run);
void RunFloyd(Run& run);
void RunHoare(Run& run);
void RunHoareRandom(Run& run);
void RunMerge(Run& run);
void RunNaturalMerge(Run& run);
void RunLinearSelection(Run& run);
void RunReverseMerge(Run& run);

// The listing each routine shows as its run starts; the straight and reverse
// merges show none.
std::span<const ListingLine> BubbleListing();
std::span<const ListingLine> BubbleUnboundedListing();
std::span<const ListingLine> InsertionListing();
std::span<const ListingLine> SelectionListing();
std::span<const ListingLine> ShakerListing();
std::span<const ListingLine> ShellListing();
std::span<const ListingLine> ShellTempListing();
std::span<const ListingLine> ShellBubbleListing();
std::span<const ListingLine> FloydListing();
std::span<const ListingLine> HoareListing();
std::span<const ListingLine> HoareRandomListing();
std::span<const ListingLine> NaturalMergeListing();
std::span<const ListingLine> LinearSelectionListing();

}  // namespace varno
