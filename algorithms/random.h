// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace varno {

// The program's generator: seed := seed * 134775813 + 1 (mod 2^32), then
// floor(seed * range / 2^32). Seed 0 at program start, never from the clock.
struct Generator {
    std::uint32_t seed = 0;
    int next(int range);
};

}  // namespace varno
