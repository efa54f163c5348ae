// SPDX-License-Identifier: GPL-3.0-or-later
// The sort routines, one unit each. Every routine takes only what a run
// works with and runs to its end inside the call.
#pragma once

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

}  // namespace varno
