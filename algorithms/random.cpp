// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/random.h"

namespace varno {

// Advances the seed before scaling it, so seed 0 draws from 1; range 26 yields 0 to 25.
int Generator::next(int range) {
    seed = seed * 134775813u + 1u;
    const std::uint64_t wide = static_cast<std::uint64_t>(seed) * static_cast<std::uint32_t>(range);
    return static_cast<int>(wide >> 32);
}

}  // namespace varno
