// SPDX-License-Identifier: GPL-3.0-or-later
// Linear selection: a silent copy to row 1, then each smallest value left
// taken back to row 0; its figures, a Finish during the copy, and a pause
// left set from before its run.
#include <algorithm>
#include <string>
#include <vector>

#include "algorithms/linear_selection.h"
#include "algorithms/move_watch.h"

namespace varno {
namespace {

using sim::AtCall;
using sim::AtWait;
using sim::Click;
using sim::Do;
using sim::Sim;

const int kMerge = EntryIndex("merge");
const int kLinearSelection = EntryIndex("linear_selection");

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

const FigureCase kRows[] = {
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

INSTANTIATE_TEST_SUITE_P(LinearSelection, Figures, ::testing::ValuesIn(kRows), FigureName);
const FigureTable kLinearSelectionTable{kRows};

struct CopyFinishCase {
    long call;        // which message processing of the run gets the Finish
    int rowOneHolds;  // values moved to row 1 by then
    const char* counters;
    int selectedLine;
};

// The copy's 26 exchanges process messages once each, right after its line
// is announced and before anything else does; the 27th processing of the run
// is the lighting of the first candidate.
TEST(LinearSelection, FinishDuringTheCopyStaysInForce) {
    using namespace linear_selection;
    const CopyFinishCase cases[] = {
        {1, 1, "???", kCopy},
        {13, 13, "???", kCopy},
        {26, 26, "???", kCopy},
        {27, 26, "???", kFirstK},  // already animated again: an ordinary Finish
    };
    for (const CopyFinishCase& c : cases) {
        SCOPED_TRACE(c.call);
        Sim s;
        s.click(Command::Descending);
        const long c0 = s.messageCalls();
        const long long sleptBefore = s.slept();
        int rowOne = -1;
        s.at(AtCall{c0 + c.call}, Do{[&] { rowOne = static_cast<int>(Values(s.row(1)).size()); }});
        s.at(AtCall{c0 + c.call}, Click{Command::Finish});
        s.run(kLinearSelection);

        EXPECT_EQ(s.finishes(), 1);
        EXPECT_EQ(rowOne, c.rowOneHolds);
        EXPECT_EQ(s.comparisons(), c.counters);
        EXPECT_EQ(s.exchanges(), c.counters);
        EXPECT_FALSE(s.program().mode.shown());
        EXPECT_EQ(s.selectedLine(), c.selectedLine);
        EXPECT_EQ(s.announced().back(), c.selectedLine) << "nothing announced after Finish";
        EXPECT_EQ(s.slept(), sleptBefore) << "no probe pauses, no glides";
        EXPECT_EQ(s.watch("i"), "0");
        EXPECT_EQ(s.watch("j"), "0");
        EXPECT_EQ(s.watch("k"), "0");
        EXPECT_TRUE(s.sortedAndTidy());
        EXPECT_EQ(s.boardProblems(), "");
        EXPECT_FALSE(s.enabled(Command::Finish));
        EXPECT_TRUE(s.enabled(Command::Start));
        EXPECT_TRUE(s.enabled(Command::Pause));
        EXPECT_FALSE(s.enabled(Command::Next));
        EXPECT_FALSE(s.enabled(Command::Continue));
        EXPECT_EQ(s.program().trace.waitsBegun, 0);
    }
}

struct ReleaseCase {
    Command button;
    const char* counters[2];  // comparisons, exchanges at the end
    bool animated;
};

// Pause pressed during a run without listing stays set; the next linear
// selection therefore stops at its begin, with the old figures still shown,
// and after its release runs on without another stop.
TEST(LinearSelection, APauseLeftSetStopsAtBeginBeforeTheCountersRestart) {
    const ReleaseCase cases[] = {
        {Command::Next, {"2028", "26"}, true},
        {Command::Continue, {"2028", "26"}, true},
        {Command::Finish, {"0", "0"}, false},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.button));
        Sim s;
        s.at(AtCall{30}, Click{Command::Pause});
        s.run(kMerge);
        ASSERT_TRUE(s.program().trace.paused);
        ASSERT_EQ(s.comparisons(), "76");

        int line = -1;
        std::string counters;
        std::vector<int> row0, row1;
        bool nextAndContinue = false;
        s.at(AtWait{1}, Do{[&] {
                 line = s.selectedLine();
                 counters = s.comparisons() + "/" + s.exchanges();
                 row0 = s.row(0);
                 row1 = s.row(1);
                 nextAndContinue = s.enabled(Command::Next) && s.enabled(Command::Continue);
                 s.click(c.button);
             }});
        s.run(kLinearSelection);

        EXPECT_EQ(line, linear_selection::kBegin);
        EXPECT_EQ(counters, "76/52");
        EXPECT_EQ(row0, Ascending()) << "nothing moved yet";
        EXPECT_EQ(row1, std::vector<int>(26, 0));
        EXPECT_TRUE(nextAndContinue);
        EXPECT_EQ(s.program().trace.waitsBegun, 1) << "no stop after the release";
        EXPECT_FALSE(s.program().trace.paused);
        EXPECT_EQ(s.comparisons(), c.counters[0]);
        EXPECT_EQ(s.exchanges(), c.counters[1]);
        EXPECT_EQ(s.selectedLine(), c.animated ? linear_selection::kEnd : linear_selection::kBegin);
        EXPECT_TRUE(s.sortedAndTidy());
        EXPECT_EQ(s.boardProblems(), "");
    }
}

}  // namespace
}  // namespace varno
