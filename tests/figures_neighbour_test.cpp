// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the neighbour-exchange sorts: both bubble sorts, the shaker and
// straight insertion. For the shuffled input the expected figures come from
// properties of the input itself (out-of-order pairs, how far a value has to
// travel), not from running the routines.
#include <algorithm>
#include <string>
#include <vector>

#include "figures.h"

namespace varno {
namespace {

using Lines = std::vector<std::pair<int, long>>;

// Pairs of positions that are out of order.
long Inversions(const std::vector<int>& row) {
    long n = 0;
    for (std::size_t a = 0; a < row.size(); ++a)
        for (std::size_t b = a + 1; b < row.size(); ++b)
            if (row[a] > row[b]) ++n;
    return n;
}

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

// Values after the first that are smaller than everything to their left: they
// are inserted all the way down to position 0.
long NewMinimaAfterTheFirst(const std::vector<int>& row) {
    long n = 0;
    int least = row[0];
    for (std::size_t a = 1; a < row.size(); ++a)
        if (row[a] < least) {
            least = row[a];
            ++n;
        }
    return n;
}

void ExpectLines(sim::Sim& s, const Lines& lines) {
    for (const auto& [line, times] : lines) EXPECT_EQ(s.timesAnnounced(line), times) << "line " << line;
}

// ---- RunBubble (entry 1): F..L = 7..12, pass lines 6, 13, 14.

Lines BubbleLines(long passes, long compared, long exchanged) {
    return {{3, 1},        {4, 1},         {5, 1},          {6, passes},     {7, compared},
            {8, compared}, {9, exchanged}, {10, exchanged}, {11, exchanged}, {12, compared},
            {13, passes},  {14, passes},   {15, 1}};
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
    ExpectLines(s, BubbleLines(passes, compared, exchanged));
}

// ---- RunBubbleUnbounded (entry 2): F..L = 6..11, pass lines 5, 12.

Lines UnboundedLines(long passes, long exchanged) {
    const long compared = 25 * passes;
    return {{3, 1},         {4, 1},          {5, passes},    {6, compared}, {7, compared}, {8, exchanged},
            {9, exchanged}, {10, exchanged}, {11, compared}, {12, passes},  {13, 1}};
}

void UnboundedOnTheFirstShuffle(sim::Sim& s) {
    const auto& row = sim::kFirstShuffle;
    const long exchanged = Inversions(row);
    const long passes = MostLargerToTheLeft(row) + 1;
    EXPECT_EQ(s.comparisons(), std::to_string(50 * passes));
    EXPECT_EQ(s.exchanges(), std::to_string(exchanged));
    ExpectLines(s, UnboundedLines(passes, exchanged));
}

// ---- RunShaker (entry 5): up 7..12, down 15..20.

// Descending input: pass k compares 25 - 2k pairs up and 24 - 2k down, every
// comparison exchanges, and the last pass (k = 12) goes down without a pair.
const Lines kShakerDescendingLines = {{3, 1},    {4, 1},    {5, 1},    {6, 13},   {7, 169},  {8, 169},
                                      {9, 169},  {10, 169}, {11, 169}, {12, 169}, {13, 13},  {14, 13},
                                      {15, 156}, {16, 156}, {17, 156}, {18, 156}, {19, 156}, {20, 156},
                                      {21, 13},  {22, 13},  {23, 13},  {24, 1}};

void ShakerOnTheFirstShuffle(sim::Sim& s) {
    const long exchanged = Inversions(sim::kFirstShuffle);
    EXPECT_EQ(s.exchanges(), std::to_string(exchanged));
    EXPECT_EQ(s.comparisons(), std::to_string(2 * (s.timesAnnounced(8) + s.timesAnnounced(16))));
    EXPECT_EQ(s.timesAnnounced(9) + s.timesAnnounced(17), exchanged);
    const long passes = s.timesAnnounced(22);
    EXPECT_EQ(s.watch("k"), std::to_string(passes));
    // Every pass but the last exchanged on the way down, so went down; the
    // last went down only if its way up exchanged.
    EXPECT_GE(s.timesAnnounced(14), passes - 1);
    EXPECT_LE(s.timesAnnounced(14), passes);
    ExpectLines(s, {{5, 1}, {6, passes}, {13, passes}, {23, passes}, {14, s.timesAnnounced(21)}, {24, 1}});
}

// ---- RunInsertion (entry 3): while line 5 only for a test that holds.

Lines InsertionLines(long exchanged) {
    return {{2, 1}, {3, 25}, {4, 25}, {5, exchanged}, {6, exchanged}, {7, exchanged}, {8, exchanged}, {9, 25}, {10, 1}};
}

void InsertionOnTheFirstShuffle(sim::Sim& s) {
    const auto& row = sim::kFirstShuffle;
    const long exchanged = Inversions(row);
    // One test per exchange and one failing test per value; a test at j = 0
    // counts only its first read.
    const long tests = 25 + exchanged;
    EXPECT_EQ(s.comparisons(), std::to_string(2 * tests - NewMinimaAfterTheFirst(row)));
    EXPECT_EQ(s.exchanges(), std::to_string(exchanged));
    // The last value inserted ends where it belongs.
    EXPECT_EQ(s.watch("J"), std::to_string(row[25] - 1));
    ExpectLines(s, InsertionLines(exchanged));
}

void NothingLitNothingSlept(sim::Sim& s) {
    // Every highlight and glide processes messages; a run without either
    // processes none and sleeps for nothing.
    EXPECT_EQ(s.messageCalls(), 0);
    EXPECT_EQ(s.slept(), 0);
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

    {"Shaker_Ascending",
     EntryIndex("shaker"),
     kFromStart,
     "50",
     "0",
     {{"i", "24"}, {"e", "true"}, {"k", "1"}},
     {{3, 1},
      {4, 1},
      {5, 1},
      {6, 1},
      {7, 25},
      {8, 25},
      {9, 0},
      {12, 25},
      {13, 1},
      {14, 0},
      {15, 0},
      {18, 0},
      {21, 0},
      {22, 1},
      {23, 1},
      {24, 1}}},
    {"Shaker_Descending",
     EntryIndex("shaker"),
     kDescending,
     "650",
     "325",
     {{"i", "12"}, {"e", "true"}, {"k", "13"}},
     kShakerDescendingLines},
    {"Shaker_FirstShuffle", EntryIndex("shaker"), kShuffled, "", "", {{"e", "true"}}, {}, ShakerOnTheFirstShuffle},

    {"Insertion_Ascending",
     EntryIndex("insertion"),
     kFromStart,
     "50",
     "0",
     {{"I", "25"}, {"J", "25"}},
     InsertionLines(0),
     NothingLitNothingSlept},
    // Each value goes down to position 0, where the test reads position -1
    // as an uncounted 0: 2 x 325 + 25.
    {"Insertion_Descending",
     EntryIndex("insertion"),
     kDescending,
     "675",
     "325",
     {{"I", "25"}, {"J", "0"}},
     InsertionLines(325)},
    {"Insertion_FirstShuffle",
     EntryIndex("insertion"),
     kShuffled,
     "",
     "",
     {{"I", "25"}},
     {},
     InsertionOnTheFirstShuffle},
};

INSTANTIATE_TEST_SUITE_P(Neighbour, Figures, ::testing::ValuesIn(kRows), FigureName);
const FigureTable kNeighbourTable{kRows};

}  // namespace
}  // namespace varno
