// SPDX-License-Identifier: GPL-3.0-or-later
// Straight insertion: its figures, and its first line, announced before
// the run resets the counters and the stepping, held by a pause left set.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "algorithms/entries.h"
#include "algorithms/insertion.h"
#include "figures.h"
#include "sim/sim.h"

namespace varno {
namespace {

using sim::Sim;
using varno::Command;

const int kInsertion = EntryIndex("insertion");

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

// The while line is announced only for a test that holds.
Announcements InsertionLines(long exchanged) {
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
    ExpectAnnouncements(s, InsertionLines(exchanged));
}

void NothingLitNothingSlept(sim::Sim& s) {
    // Every highlight and glide processes messages; a run without either
    // processes none and sleeps for nothing.
    EXPECT_EQ(s.messageCalls(), 0);
    EXPECT_EQ(s.slept(), 0);
}

const FigureCase kRows[] = {
    {"Insertion_Ascending",
     EntryIndex("insertion"),
     kFromStart,
     "50",
     "0",
     {{"I", "25"}, {"J", "25"}},
     InsertionLines(0),
     NothingLitNothingSlept},
    // Each value goes down to position 0, where the test reads position -1
    // as an uncounted 0: 2 x 325 + 25.,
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

INSTANTIATE_TEST_SUITE_P(Insertion, Figures, ::testing::ValuesIn(kRows), FigureName);
const FigureTable kInsertionTable{kRows};

// Leaves the tracer paused after a run of insertion on descending input that ends
// with 675 comparisons and 325 exchanges on the counters.
void PauseBetweenRuns(Sim& s) {
    s.click(Command::Descending);
    s.run(kInsertion);
    s.click(Command::Pause);
}

void StepTheRunToItsEnd(Sim& s) {
    s.click(Command::Descending);
    s.at(sim::AtAnnouncement{insertion::kFor, 1}, sim::Click{Command::Pause});
    auto stepping = std::make_shared<bool>(true);
    s.atEveryWait([&s, stepping] {
        if (*stepping) s.click(Command::Next);
        return *stepping;
    });
    s.run(kInsertion);
    *stepping = false;
    ASSERT_GT(s.program().trace.waitsBegun, 325);
}

// At program start Next is enabled: it sets paused and proceed both.
void NextAtProgramStart(Sim& s) { s.click(Command::Next); }

TEST(Insertion, APauseLeftSetStopsAtTheFirstLineBeforeTheCountersAreReset) {
    struct Case {
        const char* name;
        std::function<void(Sim&)> before;
        bool held;                       // the run stands at its begin until released
        std::optional<Command> release;  // clicked there
        const char* countersThere;       // both counters while it stands there
    } cases[] = {
        {"pause between runs, next", PauseBetweenRuns, true, Command::Next, "675/325"},
        {"pause between runs, continue", PauseBetweenRuns, true, Command::Continue, "675/325"},
        {"pause between runs, finish", PauseBetweenRuns, true, Command::Finish, "675/325"},
        {"stepped to its end, next", StepTheRunToItsEnd, true, Command::Next, "675/325"},
        {"stepped to its end, continue", StepTheRunToItsEnd, true, Command::Continue, "675/325"},
        {"stepped to its end, finish", StepTheRunToItsEnd, true, Command::Finish, "675/325"},
        {"next at program start", NextAtProgramStart, false, std::nullopt, ""},
    };
    // The same run with nothing left over.
    Sim plain;
    plain.click(Command::Shuffle);
    plain.run(kInsertion);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sim s;
        c.before(s);
        ASSERT_TRUE(s.program().trace.paused);
        s.click(Command::Shuffle);  // leaves the stepping flags alone
        ASSERT_EQ(s.row(0), sim::kFirstShuffle);
        const long waits = s.program().trace.waitsBegun;
        std::string there = "";
        int lineThere = -1;
        if (c.release) {
            s.at(sim::AtWait{1}, sim::Do{[&] {
                     lineThere = s.selectedLine();
                     there = s.comparisons() + "/" + s.exchanges();
                     s.click(*c.release);
                 }});
        }
        s.run(kInsertion);

        EXPECT_FALSE(s.hung());
        EXPECT_EQ(s.program().trace.waitsBegun, waits + 1);
        EXPECT_EQ(there, c.countersThere);
        if (c.held) {
            EXPECT_EQ(lineThere, insertion::kBegin);
        }
        EXPECT_TRUE(s.sortedAndTidy());
        EXPECT_EQ(s.boardProblems(), "");
        if (c.release == Command::Finish) {
            // The reset after the stop writes "0", and nothing counts after it.
            EXPECT_EQ(s.comparisons(), "0");
            EXPECT_EQ(s.exchanges(), "0");
            EXPECT_EQ(s.announced(), std::vector<int>{insertion::kBegin});
        } else {
            EXPECT_EQ(s.comparisons(), plain.comparisons());
            EXPECT_EQ(s.exchanges(), plain.exchanges());
            EXPECT_EQ(s.announced(), plain.announced());
            EXPECT_FALSE(s.program().trace.paused);
        }
    }
}

}  // namespace
}  // namespace varno
