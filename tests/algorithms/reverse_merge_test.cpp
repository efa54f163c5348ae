// SPDX-License-Identifier: GPL-3.0-or-later
// Reverse merge: ascending values to the queue on row 1, the others onto
// the stack on row 2, taken back newest first; no listing.
#include <vector>

#include "algorithms/move_watch.h"

namespace varno {
namespace {

using sim::Sim;

const int kReverseMerge = EntryIndex("reverse_merge");

const FigureCase kRows[] = {
    {"ReverseMerge_Ascending", EntryIndex("reverse_merge"), kFromStart, "101", "52", {}, {}, NoTrace},
    // One pass; 25 head comparisons against 26.
    {"ReverseMerge_Descending", EntryIndex("reverse_merge"), kDescending, "151", "52", {}, {}, NoTrace},
    // Eleven passes.
    {"ReverseMerge_FirstShuffle", EntryIndex("reverse_merge"), kShuffled, "1327", "572", {}, {}, NoTrace},
};

INSTANTIATE_TEST_SUITE_P(ReverseMerge, Figures, ::testing::ValuesIn(kRows), FigureName);
const FigureTable kReverseMergeTable{kRows};

TEST(ReverseMerge, DescendingInputComesBackOffTheStackThen26) {
    Sim s;
    s.click(Command::Descending);
    MoveWatch w(s);
    s.run(kReverseMerge);
    ASSERT_EQ(w.passes(), 1u);
    EXPECT_EQ(Values(w->dealt1[0]), std::vector<int>{26});
    std::vector<int> down = Descending();
    down.erase(down.begin());
    EXPECT_EQ(Values(w->dealt2[0]), down);
    ASSERT_EQ(w->moves.size(), 52u);
    for (int n = 0; n < 26; ++n) {
        const Move& m = w->moves[static_cast<std::size_t>(26 + n)];
        EXPECT_TRUE(m.intoRow0);
        EXPECT_EQ(m.value, n + 1);
        if (n < 25) {
            EXPECT_EQ(m.row, 2);
            EXPECT_EQ(m.index, 24 - n) << "the newest value first";
        } else {
            EXPECT_EQ(m.row, 1);
        }
    }
}

TEST(ReverseMerge, AscendingInputLeavesTheStackUnused) {
    Sim s;
    MoveWatch w(s);
    s.run(kReverseMerge);
    ASSERT_EQ(w.passes(), 1u);
    EXPECT_EQ(Values(w->dealt1[0]), Ascending());
    EXPECT_TRUE(Values(w->dealt2[0]).empty());
}

}  // namespace
}  // namespace varno
