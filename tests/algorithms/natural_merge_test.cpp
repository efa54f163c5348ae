// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the four sorts that move the bars through the auxiliary rows.
#include <algorithm>
#include <string>

#include "algorithms/linear_selection.h"
#include "algorithms/natural_merge.h"
#include "figures.h"

namespace varno {
namespace {

using varno::Command;

// The two entries without a listing leave the (here still empty) listing and
// watch alone and announce nothing.
void NoTrace(sim::Sim& s) {
    EXPECT_TRUE(s.listing().items.empty());
    EXPECT_EQ(s.selectedLine(), -1);
    EXPECT_TRUE(s.announced().empty());
    EXPECT_EQ(s.watchTable().rows(), 0);
}

const FigureCase kMerge[] = {
    // One pass with runs of 1: a head comparison for each of the 13 pairs.
    {"Merge_Ascending", EntryIndex("merge"), kFromStart, "76", "52", {}, {}, NoTrace},
    // Five passes, a = 1, 2, 4, 8, 16.
    {"Merge_Descending", EntryIndex("merge"), kDescending, "364", "260", {}, {}, NoTrace},
    {"Merge_FirstShuffle", EntryIndex("merge"), kShuffled, "434", "260", {}, {}, NoTrace},
};

const FigureCase kReverseMerge[] = {
    {"ReverseMerge_Ascending", EntryIndex("reverse_merge"), kFromStart, "101", "52", {}, {}, NoTrace},
    // One pass; 25 head comparisons against 26.
    {"ReverseMerge_Descending", EntryIndex("reverse_merge"), kDescending, "151", "52", {}, {}, NoTrace},
    // Eleven passes.
    {"ReverseMerge_FirstShuffle", EntryIndex("reverse_merge"), kShuffled, "1327", "572", {}, {}, NoTrace},
};

// What the listing's control flow implies for any data, given the passes the
// run took (kRepeat, kSplitF, kPushLast, kMergeF and kUntil come once a pass).
std::function<void(sim::Sim&)> NaturalMergeShape(long passes) {
    return [passes](sim::Sim& s) {
        using namespace natural_merge;
        auto n = [&](int line) { return s.timesAnnounced(line); };
        for (int line : {kBegin, kInitFalse, kInitTrue, kEnd}) EXPECT_EQ(n(line), 1) << "line " << line;
        for (int line : {kRepeat, kSplitF, kPushLast, kMergeF, kUntil}) EXPECT_EQ(n(line), passes) << "line " << line;
        for (int line : {kSplitFor, kIfRises, kSplitForEnd}) EXPECT_EQ(n(line), 25 * passes) << "line " << line;
        for (int line : {kMergeFor, kIfTrueEmpty, kIfFalseEmpty, kIfFalls, kMergeForEnd})
            EXPECT_EQ(n(line), 26 * passes) << "line " << line;
        EXPECT_EQ(n(kPushRising), n(kElse));
        EXPECT_EQ(n(kPushFalling), n(kSwitchQueue));
        EXPECT_EQ(n(kPushFalling), n(kElseEnd));
        EXPECT_EQ(n(kPushRising) + n(kPushFalling), 25 * passes);
        EXPECT_EQ(n(kElseFalse), n(kPopFalse));
        EXPECT_EQ(n(kPopFalseOnly) + n(kPopTrueOnly) + n(kPopTrue) + n(kPopFalse), 26 * passes)
            << "one pop per merge step";
        EXPECT_EQ(n(kIfTrueSmaller), n(kPopTrueOnly) + n(kPopTrue) + n(kElseFalse));
        // 100 reads a pass for the run ends and descents, two per head comparison.
        EXPECT_EQ(s.comparisons(), std::to_string(100 * passes + 2 * (n(kPopTrue) + n(kElseFalse))));
        EXPECT_EQ(s.announced().back(), kEnd);
    };
}

// Ascending input: one rising run, so the false queue stays empty and every
// value pops from the true one.

std::vector<std::pair<int, long>> NaturalMergeAscendingLines() {
    using namespace natural_merge;
    return {{kPushFalling, 0}, {kSwitchQueue, 0}, {kElseEnd, 0},   {kPopFalseOnly, 0}, {kPopTrue, 0},
            {kElseFalse, 0},   {kPopFalse, 0},    {kNotSorted, 0}, {kPopTrueOnly, 26}, {kIfTrueSmaller, 26}};
}

const FigureCase kNaturalMerge[] = {
    {"NaturalMerge_Ascending",
     EntryIndex("natural_merge"),
     kFromStart,
     "100",
     "52",
     {{"f", "true"}, {"i", "25"}},
     NaturalMergeAscendingLines(),
     NaturalMergeShape(1)},
    {"NaturalMerge_Descending",
     EntryIndex("natural_merge"),
     kDescending,
     "2224",
     "832",
     {{"f", "true"}, {"i", "25"}},
     {},
     NaturalMergeShape(16)},
    {"NaturalMerge_FirstShuffle",
     EntryIndex("natural_merge"),
     kShuffled,
     "1434",
     "520",
     {{"f", "true"}, {"i", "25"}},
     {},
     NaturalMergeShape(10)},
};

// Announcements every run makes whatever the data, with kKFromI once per
// probe that takes the candidate's place.
std::vector<std::pair<int, long>> LinearSelectionLines(long takes) {
    using namespace linear_selection;
    std::vector<std::pair<int, long>> lines{{kBegin, 1},     {kCopy, 1},     {kEnd, 1},    {kForJ, 26}, {kFirstK, 26},
                                            {kTakeBack, 26}, {kForJEnd, 26}, {kForI, 676}, {kIf, 676}};
    if (takes >= 0) lines.emplace_back(kKFromI, takes);
    return lines;
}

// The last pass finds the one value left, 26, where the copy put it: at its
// index in the starting row.
std::string IndexOf26(const std::vector<int>& row) {
    return std::to_string(std::find(row.begin(), row.end(), 26) - row.begin());
}

const FigureCase kLinearSelection[] = {
    // Three reads a probe; kKFromI j + 1 times in pass j >= 1.

    {"LinearSelection_Ascending",
     EntryIndex("linear_selection"),
     kFromStart,
     "2028",
     "26",
     {{"i", "25"}, {"j", "25"}, {"k", "25"}},
     LinearSelectionLines(350)},
    // 325 probes of an empty slot against a held candidate cost a fourth read.
    {"LinearSelection_Descending",
     EntryIndex("linear_selection"),
     kDescending,
     "2353",
     "26",
     {{"i", "25"}, {"j", "25"}, {"k", "0"}},
     LinearSelectionLines(325)},
    {"LinearSelection_FirstShuffle",
     EntryIndex("linear_selection"),
     kShuffled,
     "2302",
     "26",
     {{"i", "25"}, {"j", "25"}, {"k", IndexOf26(sim::kFirstShuffle)}},
     LinearSelectionLines(-1)},
};

INSTANTIATE_TEST_SUITE_P(Merge, Figures, ::testing::ValuesIn(kMerge), FigureName);
const FigureTable kMergeTable{kMerge};
INSTANTIATE_TEST_SUITE_P(NaturalMerge, Figures, ::testing::ValuesIn(kNaturalMerge), FigureName);
const FigureTable kNaturalMergeTable{kNaturalMerge};
INSTANTIATE_TEST_SUITE_P(LinearSelection, Figures, ::testing::ValuesIn(kLinearSelection), FigureName);
const FigureTable kLinearSelectionTable{kLinearSelection};
INSTANTIATE_TEST_SUITE_P(ReverseMerge, Figures, ::testing::ValuesIn(kReverseMerge), FigureName);
const FigureTable kReverseMergeTable{kReverseMerge};

}  // namespace
}  // namespace varno
