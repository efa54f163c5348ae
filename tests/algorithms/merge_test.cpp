// SPDX-License-Identifier: GPL-3.0-or-later
// Straight merge: runs of 1, 2, 4, ... dealt alternately to rows 1 and 2
// and merged back, with no listing.
#include <vector>

#include "algorithms/move_watch.h"

namespace varno {
namespace {

using sim::Sim;

const int kMerge = EntryIndex("merge");

const FigureCase kRows[] = {
    // One pass with runs of 1: a head comparison for each of the 13 pairs.
    {"Merge_Ascending", EntryIndex("merge"), kFromStart, "76", "52", {}, {}, NoTrace},
    // Five passes, a = 1, 2, 4, 8, 16.
    {"Merge_Descending", EntryIndex("merge"), kDescending, "364", "260", {}, {}, NoTrace},
    {"Merge_FirstShuffle", EntryIndex("merge"), kShuffled, "434", "260", {}, {}, NoTrace},
};

INSTANTIATE_TEST_SUITE_P(Merge, Figures, ::testing::ValuesIn(kRows), FigureName);
const FigureTable kMergeTable{kRows};

TEST(Merge, AscendingInputAlternatesOddAndEvenValues) {
    Sim s;
    MoveWatch w(s);
    s.run(kMerge);
    ASSERT_EQ(w.passes(), 1u);
    std::vector<int> odd, even;
    for (int v = 1; v <= 26; ++v) (v % 2 ? odd : even).push_back(v);
    EXPECT_EQ(Values(w->dealt1[0]), odd);
    EXPECT_EQ(Values(w->dealt2[0]), even);
}

}  // namespace
}  // namespace varno
