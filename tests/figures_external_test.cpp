// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the four sorts that move the bars through the auxiliary rows.
#include <algorithm>
#include <string>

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
// run took (lines 7, 8, 17, 18 and 31 come once a pass).
std::function<void(sim::Sim&)> NaturalMergeShape(long passes) {
    return [passes](sim::Sim& s) {
        auto n = [&](int line) { return s.timesAnnounced(line); };
        for (int line : {4, 5, 6, 32}) EXPECT_EQ(n(line), 1) << "line " << line;
        for (int line : {7, 8, 17, 18, 31}) EXPECT_EQ(n(line), passes) << "line " << line;
        for (int line : {9, 10, 16}) EXPECT_EQ(n(line), 25 * passes) << "line " << line;
        for (int line : {19, 20, 22, 28, 30}) EXPECT_EQ(n(line), 26 * passes) << "line " << line;
        EXPECT_EQ(n(11), n(12));
        EXPECT_EQ(n(13), n(14));
        EXPECT_EQ(n(13), n(15));
        EXPECT_EQ(n(11) + n(13), 25 * passes);
        EXPECT_EQ(n(26), n(27));
        EXPECT_EQ(n(21) + n(23) + n(25) + n(27), 26 * passes) << "one pop per merge step";
        EXPECT_EQ(n(24), n(23) + n(25) + n(26));
        // 100 reads a pass for the run ends and descents, two per head comparison.
        EXPECT_EQ(s.comparisons(), std::to_string(100 * passes + 2 * (n(25) + n(26))));
        EXPECT_EQ(s.announced().back(), 32);
    };
}

const FigureCase kNaturalMerge[] = {
    {"NaturalMerge_Ascending",
     EntryIndex("natural_merge"),
     kFromStart,
     "100",
     "52",
     {{"f", "true"}, {"i", "25"}},
     {{13, 0}, {14, 0}, {15, 0}, {21, 0}, {25, 0}, {26, 0}, {27, 0}, {29, 0}, {23, 26}, {24, 26}},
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

// Announcements every run makes whatever the data, with line 8 once per
// probe that takes the candidate's place.
std::vector<std::pair<int, long>> LinearSelectionLines(long line8) {
    std::vector<std::pair<int, long>> lines{{2, 1},  {3, 1},   {11, 1},  {4, 26}, {5, 26},
                                            {9, 26}, {10, 26}, {6, 676}, {7, 676}};
    if (line8 >= 0) lines.emplace_back(8, line8);
    return lines;
}

// The last pass finds the one value left, 26, where the copy put it: at its
// index in the starting row.
std::string IndexOf26(const std::vector<int>& row) {
    return std::to_string(std::find(row.begin(), row.end(), 26) - row.begin());
}

const FigureCase kLinearSelection[] = {
    // Three reads a probe; line 8 j + 1 times in pass j >= 1.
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
