// SPDX-License-Identifier: GPL-3.0-or-later
// Straight selection with exchange: its figures. Stepping through its runs
// is the tracer's to test (tests/tracer).
#include <string>
#include <utility>
#include <vector>

#include "algorithms/entries.h"
#include "algorithms/selection.h"
#include "figures.h"

namespace varno {
namespace {

// Announcements every selection run makes whatever the data, with kKFromI
// once per value that takes the candidate's place.
Announcements SelectionLines(long takes) {
    using namespace selection;
    return {{kBegin, 1},      {kForJ, 25},     {kKFromJ, 25}, {kForI, 325},   {kIf, 325},
            {kKFromI, takes}, {kForIEnd, 325}, {kSwap, 25},   {kForJEnd, 25}, {kEnd, 1}};
}

const FigureCase kSelection[] = {
    {"Selection_Ascending",
     EntryIndex("selection"),
     kFromStart,
     "650",
     "0",
     {{"i", "25"}, {"j", "24"}, {"k", "24"}},
     SelectionLines(0)},
    {"Selection_Descending",
     EntryIndex("selection"),
     kDescending,
     "650",
     "13",
     {{"i", "25"}, {"j", "24"}, {"k", "24"}},
     SelectionLines(169)},
    {"Selection_FirstShuffle",
     EntryIndex("selection"),
     kShuffled,
     "650",
     "",
     {{"j", "24"}},
     {},
     [](sim::Sim& s) {
         // One exchange per pass whose smallest value was not already in place.
         std::vector<int> row = sim::kFirstShuffle;
         int moved = 0;
         for (int j = 0; j < 25; ++j) {
             int k = j;
             for (int i = j + 1; i < 26; ++i)
                 if (row[k] > row[i]) k = i;
             if (k != j) {
                 std::swap(row[j], row[k]);
                 ++moved;
             }
         }
         EXPECT_EQ(s.exchanges(), std::to_string(moved));
     }},
};

INSTANTIATE_TEST_SUITE_P(Selection, Figures, ::testing::ValuesIn(kSelection), FigureName);
const FigureTable kSelectionTable{kSelection};

}  // namespace
}  // namespace varno
