// SPDX-License-Identifier: GPL-3.0-or-later
// The sort routines, one unit each. Every routine takes only the program
// context and runs to its end inside the call.
#pragma once

#include "board/context.h"

namespace varno {

void RunBubble(Context& ctx);
void RunBubbleUnbounded(Context& ctx);
void RunInsertion(Context& ctx);
void RunSelection(Context& ctx);
void RunShaker(Context& ctx);
void RunShell(Context& ctx);
void RunShellTemp(Context& ctx);
void RunShellBubble(Context& ctx);
void RunFloyd(Context& ctx);
void RunHoare(Context& ctx);
void RunHoareRandom(Context& ctx);
void RunMerge(Context& ctx);
void RunNaturalMerge(Context& ctx);
void RunLinearSelection(Context& ctx);
void RunReverseMerge(Context& ctx);

}  // namespace varno
