// SPDX-License-Identifier: GPL-3.0-or-later
// The two bubble sorts, with and without the bound on each pass: their
// figures. For the shuffled input the expected figures come from properties
// of the input itself (out-of-order pairs, how far a value has to travel),
// not from running the routines.
#include <algorithm>
#include <string>
#include <vector>

#include "algorithms/bubble.h"
#include "algorithms/bubble_unbounded.h"
#include "figures.h"

namespace varno {
namespace {

// The largest number of smaller values to the right of any value: a
// downward pass moves every such value exactly one place to the right.
long MostSmallerToTheRight(const std::vector<int>& row) {
    long most = 0;
    for (std::size_t a = 0; a < row.size(); ++a)
        most = std::max(most, static_cast<long>(std::count_if(row.begin() + static_cast<long>(a) + 1, row.end(),
                                                              [&](int v) { return v < row[a]; })));
    return most;
}

// The largest number of larger values to the left of any value: an upward
// pass moves every such value exactly one place to the left.
long MostLargerToTheLeft(const std::vector<int>& row) {
    long most = 0;
    for (std::size_t a = 0; a < row.size(); ++a)
        most = std::max(most, static_cast<long>(std::count_if(row.begin(), row.begin() + static_cast<long>(a),
                                                              [&](int v) { return v > row[a]; })));
    return most;
}

// Bubble: the loop kFor..kForEnd, once a pass kNoSwapsYet, kNextJ, kUntil.
Announcements BubbleLines(long passes, long compared, long exchanged) {
    using namespace bubble;
    return {{kBegin, 1},
            {kFirstJ, 1},
            {kRepeat, 1},
            {kNoSwapsYet, passes},
            {kFor, compared},
            {kIf, compared},
            {kSwap, exchanged},
            {kSwapMade, exchanged},
            {kIfEnd, exchanged},
            {kForEnd, compared},
            {kNextJ, passes},
            {kUntil, passes},
            {kEnd, 1}};
}

void BubbleOnTheFirstShuffle(sim::Sim& s) {
    const auto& row = sim::kFirstShuffle;
    const long exchanged = Inversions(row);
    // Passes with an exchange, then one without; pass j compares 25 - j pairs.
    const long passes = MostSmallerToTheRight(row) + 1;
    long compared = 0;
    for (long j = 0; j < passes; ++j) compared += std::max(0L, 25 - j);
    EXPECT_EQ(s.comparisons(), std::to_string(2 * compared));
    EXPECT_EQ(s.exchanges(), std::to_string(exchanged));
    EXPECT_EQ(s.watch("j"), std::to_string(passes));
    ExpectAnnouncements(s, BubbleLines(passes, compared, exchanged));
}

// Unbounded: the loop kFor..kForEnd, once a pass kNoSwapsYet, kUntil.
Announcements UnboundedLines(long passes, long exchanged) {
    using namespace bubble_unbounded;
    const long compared = 25 * passes;
    return {{kBegin, 1},        {kRepeat, 1},           {kNoSwapsYet, passes}, {kFor, compared},    {kIf, compared},
            {kSwap, exchanged}, {kSwapMade, exchanged}, {kIfEnd, exchanged},   {kForEnd, compared}, {kUntil, passes},
            {kEnd, 1}};
}

void UnboundedOnTheFirstShuffle(sim::Sim& s) {
    const auto& row = sim::kFirstShuffle;
    const long exchanged = Inversions(row);
    const long passes = MostLargerToTheLeft(row) + 1;
    EXPECT_EQ(s.comparisons(), std::to_string(50 * passes));
    EXPECT_EQ(s.exchanges(), std::to_string(exchanged));
    ExpectAnnouncements(s, UnboundedLines(passes, exchanged));
}

const FigureCase kRows[] = {
    {"Bubble_Ascending",
     EntryIndex("bubble"),
     kFromStart,
     "50",
     "0",
     {{"i", "0"}, {"j", "1"}, {"e", "true"}},
     BubbleLines(1, 25, 0)},
    {"Bubble_Descending",
     EntryIndex("bubble"),
     kDescending,
     "650",
     "325",
     {{"i", "24"}, {"j", "26"}, {"e", "true"}},
     BubbleLines(26, 325, 325)},
    {"Bubble_FirstShuffle", EntryIndex("bubble"), kShuffled, "", "", {{"e", "true"}}, {}, BubbleOnTheFirstShuffle},
    {"BubbleUnbounded_Ascending",
     EntryIndex("bubble_unbounded"),
     kFromStart,
     "50",
     "0",
     {{"i", "24"}, {"e", "true"}},
     UnboundedLines(1, 0)},
    {"BubbleUnbounded_Descending",
     EntryIndex("bubble_unbounded"),
     kDescending,
     "1300",
     "325",
     {{"i", "24"}, {"e", "true"}},
     UnboundedLines(26, 325)},
    {"BubbleUnbounded_FirstShuffle",
     EntryIndex("bubble_unbounded"),
     kShuffled,
     "",
     "",
     {{"i", "24"}, {"e", "true"}},
     {},
     UnboundedOnTheFirstShuffle},
};

INSTANTIATE_TEST_SUITE_P(Bubble, Figures, ::testing::ValuesIn(kRows), FigureName);
const FigureTable kBubbleTable{kRows};

}  // namespace
}  // namespace varno
