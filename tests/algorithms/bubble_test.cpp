// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the neighbour-exchange sorts: both bubble sorts, the shaker and
// straight insertion. For the shuffled input the expected figures come from
// properties of the input itself (out-of-order pairs, how far a value has to
// travel), not from running the routines.
#include <algorithm>
#include <string>
#include <vector>

#include "algorithms/bubble.h"
#include "algorithms/bubble_unbounded.h"
#include "algorithms/insertion.h"
#include "algorithms/shaker.h"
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

// ---- RunBubble: the loop kFor..kForEnd, once a pass kNoSwapsYet, kNextJ, kUntil.

Lines BubbleLines(long passes, long compared, long exchanged) {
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
    ExpectLines(s, BubbleLines(passes, compared, exchanged));
}

// ---- RunBubbleUnbounded: the loop kFor..kForEnd, once a pass kNoSwapsYet, kUntil.

Lines UnboundedLines(long passes, long exchanged) {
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
    ExpectLines(s, UnboundedLines(passes, exchanged));
}

// ---- RunShaker: up kUpFor..kUpForEnd, down kDownFor..kDownForEnd.

// Descending input: pass k compares 25 - 2k pairs up and 24 - 2k down, every
// comparison exchanges, and the last pass (k = 12) goes down without a pair.
Lines ShakerDescendingLines() {
    using namespace shaker;
    return {{kBegin, 1},       {kFirstK, 1},       {kRepeat, 1},        {kNoSwapsYet, 13},
            {kUpFor, 169},     {kUpIf, 169},       {kUpSwap, 169},      {kUpSwapMade, 169},
            {kUpIfEnd, 169},   {kUpForEnd, 169},   {kIfSwapped, 13},    {kNoSwapsDownYet, 13},
            {kDownFor, 156},   {kDownIf, 156},     {kDownSwap, 156},    {kDownSwapMade, 156},
            {kDownIfEnd, 156}, {kDownForEnd, 156}, {kIfSwappedEnd, 13}, {kNextK, 13},
            {kUntil, 13},      {kEnd, 1}};
}

// Ascending input: one pass up without an exchange, and none down.
Lines ShakerAscendingLines() {
    using namespace shaker;
    return {{kBegin, 1},        {kFirstK, 1},         {kRepeat, 1},  {kNoSwapsYet, 1},
            {kUpFor, 25},       {kUpIf, 25},          {kUpSwap, 0},  {kUpForEnd, 25},
            {kIfSwapped, 1},    {kNoSwapsDownYet, 0}, {kDownFor, 0}, {kDownSwapMade, 0},
            {kIfSwappedEnd, 0}, {kNextK, 1},          {kUntil, 1},   {kEnd, 1}};
}

void ShakerOnTheFirstShuffle(sim::Sim& s) {
    using namespace shaker;
    const long exchanged = Inversions(sim::kFirstShuffle);
    EXPECT_EQ(s.exchanges(), std::to_string(exchanged));
    EXPECT_EQ(s.comparisons(), std::to_string(2 * (s.timesAnnounced(kUpIf) + s.timesAnnounced(kDownIf))));
    EXPECT_EQ(s.timesAnnounced(kUpSwap) + s.timesAnnounced(kDownSwap), exchanged);
    const long passes = s.timesAnnounced(kNextK);
    EXPECT_EQ(s.watch("k"), std::to_string(passes));
    // Every pass but the last exchanged on the way down, so went down; the
    // last went down only if its way up exchanged.
    EXPECT_GE(s.timesAnnounced(kNoSwapsDownYet), passes - 1);
    EXPECT_LE(s.timesAnnounced(kNoSwapsDownYet), passes);
    ExpectLines(s, {{kRepeat, 1},
                    {kNoSwapsYet, passes},
                    {kIfSwapped, passes},
                    {kUntil, passes},
                    {kNoSwapsDownYet, s.timesAnnounced(kIfSwappedEnd)},
                    {kEnd, 1}});
}

// ---- RunInsertion: the while line only for a test that holds.

Lines InsertionLines(long exchanged) {
    using namespace insertion;
    return {{kBegin, 1},        {kFor, 25},          {kJFromI, 25},          {kWhile, exchanged},
            {kSwap, exchanged}, {kPrevJ, exchanged}, {kWhileEnd, exchanged}, {kForEnd, 25},
            {kEnd, 1}};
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
     ShakerAscendingLines()},
    {"Shaker_Descending",
     EntryIndex("shaker"),
     kDescending,
     "650",
     "325",
     {{"i", "12"}, {"e", "true"}, {"k", "13"}},
     ShakerDescendingLines()},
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
