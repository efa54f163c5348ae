// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/random.h"

#include <cstdint>

namespace varno {

int Random(Context& ctx, int range) {
    ctx.RandSeed = ctx.RandSeed * 134775813u + 1u;
    const std::uint64_t wide = static_cast<std::uint64_t>(ctx.RandSeed) * static_cast<std::uint32_t>(range);
    return static_cast<int>(wide >> 32);
}

}  // namespace varno
