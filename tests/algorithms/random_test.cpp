// SPDX-License-Identifier: GPL-3.0-or-later
// The program's generator, which the presets and the random pivot draw from.
#include <gtest/gtest.h>

#include "algorithms/random.h"

namespace varno {
namespace {

TEST(Random, TheGeneratorFollowsItsFormula) {
    Generator g;               // seed 0, as at program start
    EXPECT_EQ(g.next(26), 0);  // seed 1
    EXPECT_EQ(g.seed, 1u);
    EXPECT_EQ(g.next(1000000), 31379);  // seed 134775814
    g.seed = 0xFFFFFFFFu;               // the product wraps: seed 4160191484
    EXPECT_EQ(g.next(26), 25);
    EXPECT_EQ(g.seed, 4160191484u);
    EXPECT_EQ(g.next(1), 0);
}

}  // namespace
}  // namespace varno
