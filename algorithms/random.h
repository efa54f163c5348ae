// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/context.h"

namespace varno {

// The program's generator: seed := seed * 134775813 + 1 (mod 2^32), then
// floor(seed * range / 2^32). Seed 0 at program start, never from the clock.
int Random(Context& ctx, int range);

}  // namespace varno
