// SPDX-License-Identifier: GPL-3.0-or-later
// Natural merge through two queues: its figures and the shape its listing
// gives them, the first pass on descending input, Finish at a stop on any
// line, and the tests reached two ways.
#include <string>
#include <vector>

#include "algorithms/move_watch.h"
#include "algorithms/natural_merge.h"

namespace varno {
namespace {

using sim::AtCall;
using sim::AtWait;
using sim::Do;
using sim::Sim;

const int kNaturalMerge = EntryIndex("natural_merge");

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

const FigureCase kRows[] = {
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

INSTANTIATE_TEST_SUITE_P(NaturalMerge, Figures, ::testing::ValuesIn(kRows), FigureName);
const FigureTable kNaturalMergeTable{kRows};

TEST(NaturalMerge, FirstPassOnDescendingInput) {
    Sim s;
    s.click(Command::Descending);
    MoveWatch w(s);
    s.run(kNaturalMerge);
    ASSERT_GE(w.passes(), 1u);
    std::vector<int> even, odd;
    for (int v = 26; v >= 1; --v) (v % 2 ? odd : even).push_back(v);
    EXPECT_EQ(Values(w->dealt1[0]), even);  // 26, 24, ..., 2
    EXPECT_EQ(Values(w->dealt2[0]), odd);   // 25, 23, ..., 1
    std::vector<int> refilled = odd;
    refilled.insert(refilled.end(), even.begin(), even.end());
    EXPECT_EQ(w->merged[0], refilled);
}

// Finish while the natural merge waits at a breakpoint, on lines all over the
// listing: the wait ends and the rest of the run is silent.
TEST(NaturalMerge, FinishWhileStoppedOnAnyLine) {
    using namespace natural_merge;
    for (int line : {kRepeat, kSplitFor, kElse, kSwitchQueue, kSplitForEnd, kPushLast, kMergeF, kIfTrueEmpty,
                     kIfFalseEmpty, kIfTrueSmaller, kPopTrue, kPopFalse, kNotSorted, kUntil}) {
        SCOPED_TRACE(line);
        Sim s;
        s.click(Command::Descending);
        MoveWatch w(s);
        // The listing exists once the first value moves; line `line` is met
        // again later in the run.
        s.at(AtCall{s.messageCalls() + 1}, sim::Tick{line});
        int stoppedAt = -1;
        s.at(AtWait{1}, Do{[&] {
                 stoppedAt = s.selectedLine();
                 s.click(Command::Finish);
             }});
        s.run(kNaturalMerge);
        EXPECT_EQ(stoppedAt, line);
        EXPECT_EQ(s.program().trace.waitsBegun, 1);
        EXPECT_EQ(s.selectedLine(), line);
        EXPECT_EQ(s.comparisons(), "???");
        EXPECT_EQ(s.exchanges(), "???");
        EXPECT_EQ(w.faults(), "");
        EXPECT_EQ(w.passes(), 16u);
        EXPECT_TRUE(s.sortedAndTidy());
        EXPECT_EQ(s.boardProblems(), "");
        EXPECT_TRUE(s.enabled(Command::Next));
        EXPECT_TRUE(s.enabled(Command::Continue));
    }
}

struct TwoWayCase {
    int line;
    int popLine;   // the pop that can come right before it
    int testLine;  // the test that can come right before it instead
    std::vector<Command> presets;
};

// A stop on kIfFalseEmpty comes either after a pop from row 2 (row 1 was
// empty) or before the emptiness test of row 2; one on kIfTrueSmaller either
// after a pop from row 1 (row 2 was empty) or before the head comparison. The
// board tells which: slot (0, i) is filled after a pop and still empty before
// one.
TEST(NaturalMerge, BreakpointsOnTheLaterTestsStopOnBothPaths) {
    using namespace natural_merge;
    const TwoWayCase cases[] = {
        {kIfFalseEmpty, kPopFalseOnly, kIfTrueEmpty, kFromStart},
        {kIfTrueSmaller, kPopTrueOnly, kIfFalseEmpty, kFromStart},
        {kIfFalseEmpty, kPopFalseOnly, kIfTrueEmpty, kDescending},
        {kIfTrueSmaller, kPopTrueOnly, kIfFalseEmpty, kDescending},
        {kIfFalseEmpty, kPopFalseOnly, kIfTrueEmpty, kShuffled},
        {kIfTrueSmaller, kPopTrueOnly, kIfFalseEmpty, kShuffled},
    };
    for (const TwoWayCase& c : cases) {
        SCOPED_TRACE(c.line);
        Sim s;
        Preset(s, c.presets);
        s.at(AtCall{s.messageCalls() + 1}, sim::Tick{c.line});
        long afterPop = 0, beforeTest = 0, wrong = 0;
        s.atEveryWait([&] {
            const auto& log = s.announced();
            const int previous = log.size() >= 2 ? log[log.size() - 2] : -1;
            const int i = std::stoi(s.watch("i").value_or("-1"));
            const bool filled = s.program().board.at(0, i).value != 0;
            if (s.selectedLine() == c.line && previous == c.popLine && filled) {
                ++afterPop;
            } else if (s.selectedLine() == c.line && previous == c.testLine && !filled) {
                ++beforeTest;
            } else {
                ++wrong;
            }
            s.click(Command::Continue);
            return true;
        });
        s.run(kNaturalMerge);

        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(afterPop, s.timesAnnounced(c.popLine));
        EXPECT_EQ(afterPop + beforeTest, s.timesAnnounced(c.line));
        EXPECT_EQ(s.program().trace.waitsBegun, s.timesAnnounced(c.line));
        if (c.presets == kFromStart) {
            // Row 2 is always the empty queue: every step tests it, and pops
            // from row 1.
            EXPECT_EQ(afterPop, c.line == kIfTrueSmaller ? 26 : 0);
            EXPECT_EQ(beforeTest, c.line == kIfTrueSmaller ? 0 : 26);

        } else {
            EXPECT_GT(afterPop, 0);
            EXPECT_GT(beforeTest, 0);
        }
        EXPECT_TRUE(s.sortedAndTidy());
    }
}

}  // namespace
}  // namespace varno
