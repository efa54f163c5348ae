// SPDX-License-Identifier: GPL-3.0-or-later
// Behaviour of the neighbour-exchange sorts beyond their figures: the
// shaker's highlights on the way down, insertion's first line announced
// before the run is reset, breakpoints on lines announced once per run or
// once per pass, and Finish at any moment.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "algorithms/bubble.h"
#include "algorithms/bubble_unbounded.h"
#include "algorithms/entries.h"
#include "algorithms/insertion.h"
#include "algorithms/shaker.h"

#include "sim/sim.h"

namespace varno {
namespace {

using sim::Sim;
using varno::Command;

const int kBubble = EntryIndex("bubble");
const int kBubbleUnbounded = EntryIndex("bubble_unbounded");
const int kInsertion = EntryIndex("insertion");
const int kShaker = EntryIndex("shaker");
sim::AtCall OnceTheListingExists(Sim& s) { return sim::AtCall{s.messageCalls() + 1}; }

std::vector<int> YellowInRowZero(Sim& s) {
    std::vector<int> out;
    for (int i = 0; i < 26; ++i)
        if (s.colourOf(0, i) == Colour::Yellow) out.push_back(i);
    return out;
}

TEST(NeighbourSorts, ShakerWayDownKeepsAnExchangedPairLitOverItsLastLines) {
    // Lit pair (i, i+1) per line of both halves, seen in step mode so that
    // the fade tick stands still and only the routine lights and dims.
    using namespace shaker;
    const std::map<int, bool> lit = {{kUpFor, false},       {kUpIf, true},      {kUpSwap, true},
                                     {kUpSwapMade, false},  {kUpIfEnd, false},  {kUpForEnd, false},
                                     {kDownFor, false},     {kDownIf, true},    {kDownSwap, true},
                                     {kDownSwapMade, true}, {kDownIfEnd, true}, {kDownForEnd, false}};
    for (Command preset : {Command::Descending, Command::Shuffle}) {
        Sim s;
        s.click(preset);
        s.at(OnceTheListingExists(s), sim::Click{Command::Pause});
        std::map<int, long> stops;
        s.atEveryWait([&] {
            const int line = s.selectedLine();
            if (auto want = lit.find(line); want != lit.end()) {
                ++stops[line];
                const int i = std::stoi(s.watch("i").value_or("-1"));
                const std::vector<int> pair = want->second ? std::vector<int>{i, i + 1} : std::vector<int>{};
                EXPECT_EQ(YellowInRowZero(s), pair) << "line " << line << ", i " << i;
            }
            s.click(Command::Next);
            return true;
        });
        s.run(kShaker);
        EXPECT_FALSE(s.hung());
        EXPECT_TRUE(s.sortedAndTidy());
        for (const auto& [line, _] : lit) EXPECT_GT(stops[line], 0) << "never stopped at line " << line;
        EXPECT_EQ(stops[kDownSwapMade], s.timesAnnounced(kDownSwapMade));
    }
}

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

TEST(NeighbourSorts, InsertionWithAPausedLeftSetStopsAtTheFirstLineBeforeTheCountersAreReset) {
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

TEST(NeighbourSorts, BreakpointsStopOnlyWhereTheLineIsAnnouncedAfterTheTick) {
    // A tick can be made only once the listing exists, which is after each
    // routine has announced its once-per-run lines and its first pass line.
    struct Case {
        const char* name;
        int entry;
        int line;
        long stops;  // on descending input
    } cases[] = {
        {"bubble repeat", kBubble, bubble::kRepeat, 0},
        {"bubble e:=true", kBubble, bubble::kNoSwapsYet, 25},
        {"bubble swap", kBubble, bubble::kSwap, 325},
        {"unbounded repeat", kBubbleUnbounded, bubble_unbounded::kRepeat, 0},
        {"unbounded e:=true", kBubbleUnbounded, bubble_unbounded::kNoSwapsYet, 25},
        {"unbounded swap", kBubbleUnbounded, bubble_unbounded::kSwap, 325},
        {"shaker repeat", kShaker, shaker::kRepeat, 0},
        {"shaker e:=true", kShaker, shaker::kNoSwapsYet, 12},
        {"shaker way down", kShaker, shaker::kNoSwapsDownYet, 13},
        {"insertion while", kInsertion, insertion::kWhile, 325},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sim s;
        s.click(Command::Descending);
        s.at(OnceTheListingExists(s), sim::Tick{c.line});
        std::vector<int> stoppedAt;
        s.atEveryWait([&] {
            stoppedAt.push_back(s.selectedLine());
            s.click(Command::Continue);
            return true;
        });
        s.run(c.entry);
        EXPECT_FALSE(s.hung());
        EXPECT_TRUE(s.listing().items.at(static_cast<std::size_t>(c.line)).checked);
        EXPECT_EQ(stoppedAt, std::vector<int>(static_cast<std::size_t>(c.stops), c.line));
        EXPECT_TRUE(s.sortedAndTidy());
    }
}

TEST(NeighbourSorts, FinishAtAnyMomentTheRunEndsSortedSilentAndUnlit) {
    struct Case {
        const char* name;
        int entry;
        Command preset;
        sim::AtAnnouncement when;  // Finish at the next message processing after it
        bool pausedFirst;          // or Pause there and Finish at the stop
    } cases[] = {
        {"bubble while a pair lights up", kBubble, Command::Descending, {bubble::kFor, 40}, false},
        {"bubble paused at a swap", kBubble, Command::Descending, {bubble::kSwap, 17}, true},
        {"unbounded during a glide", kBubbleUnbounded, Command::Shuffle, {bubble_unbounded::kSwap, 10}, false},
        {"unbounded paused", kBubbleUnbounded, Command::Shuffle, {bubble_unbounded::kForEnd, 30}, true},
        {"shaker while a pair lights up on the way down", kShaker, Command::Descending, {shaker::kDownFor, 3}, false},
        {"shaker during a glide on the way down", kShaker, Command::Shuffle, {shaker::kDownSwap, 2}, false},
        {"shaker paused on the way down", kShaker, Command::Descending, {shaker::kDownSwap, 5}, true},
        {"insertion while a pair lights up", kInsertion, Command::Descending, {insertion::kJFromI, 3}, false},
        {"insertion during a glide", kInsertion, Command::Shuffle, {insertion::kSwap, 12}, false},
        {"insertion paused", kInsertion, Command::Shuffle, {insertion::kWhile, 7}, true},

    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sim s;
        s.click(c.preset);
        std::size_t shownBeforeFinish = 0;
        auto finish = [&] {
            shownBeforeFinish = s.announced().size();
            s.click(Command::Finish);
        };
        if (c.pausedFirst) {
            s.at(c.when, sim::Click{Command::Pause});
            s.at(sim::AtWait{1}, sim::Do{finish});
        } else {
            s.at(c.when, sim::Do{finish});
        }
        s.run(c.entry);

        EXPECT_FALSE(s.hung());
        EXPECT_EQ(s.finishes(), 1);
        EXPECT_GT(shownBeforeFinish, 0u);
        EXPECT_EQ(s.announced().size(), shownBeforeFinish);
        EXPECT_EQ(s.comparisons(), "???");
        EXPECT_EQ(s.exchanges(), "???");
        EXPECT_TRUE(s.sortedAndTidy());
        EXPECT_EQ(s.boardProblems(), "");
        EXPECT_EQ(YellowInRowZero(s), std::vector<int>{});
        EXPECT_TRUE(s.enabled(Command::Start));
        EXPECT_FALSE(s.enabled(Command::Finish));
    }
}

}  // namespace
}  // namespace varno
