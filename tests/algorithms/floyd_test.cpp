// SPDX-License-Identifier: GPL-3.0-or-later
// Floyd's heap sort: its figures, the counters once the heap is built, the
// lights of a sift at the heap's edges, and a sift on its own.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "algorithms/entries.h"
#include "algorithms/floyd.h"
#include "figures.h"
#include "sim/sim.h"

namespace varno {
namespace {

using sim::Sim;
using varno::Command;

const int kFloyd = EntryIndex("floyd");

// Clicks Continue at every stop from now on, after `look`.
void ContinueAtEveryStop(Sim& s, std::function<void()> look) {
    s.atEveryWait([&s, look] {
        look();
        s.click(Command::Continue);
        return true;
    });
}

// Announcements every heap sort run makes, whatever the data: 13 sifts to
// build, 25 passes of selection, 38 sifts in all.
Announcements FloydLines() {
    using namespace floyd;
    Announcements lines{{kBegin, 1}, {kFirstR, 1}, {kFirstL, 1}, {kEnd, 1}};
    for (int l : {kBuild, kPrevL, kBuildFloyd, kBuildEnd}) lines.push_back({l, 13});
    for (int l : {kSelect, kSelectSwap, kPrevR, kSelectFloyd, kSelectEnd}) lines.push_back({l, 25});
    for (int l : {kFloydBegin, kIFromL, kJFromI, kX, kIfSibling, kFloydEnd}) lines.push_back({l, 38});
    return lines;
}

// The last sift is Floyd(1, 1) on the largest value at the root.
const std::vector<std::pair<std::string, std::string>> kFloydEnd{
    {"L", "1"}, {"R", "1"}, {"I", "1"}, {"J", "2"}, {"X", "26"}};

// One step of a sift loop announces each of its lines but the step to the
// next sibling once and makes one exchange; each selection pass makes one
// more.
std::function<void(sim::Sim&)> FloydSteps(long steps) {
    return [steps](sim::Sim& s) {
        using namespace floyd;
        for (int l : {kWhile, kSwap, kIFromJ, kNextJFromI, kIfNextSibling, kWhileEnd})
            EXPECT_EQ(s.timesAnnounced(l), steps) << "line " << l;
        EXPECT_EQ(s.exchanges(), std::to_string(steps + 25));
    };
}

const FigureCase kFloydRows[] = {
    {"Floyd_Ascending", kFloyd, kFromStart, "298", "114", kFloydEnd, FloydLines(), FloydSteps(89)},
    {"Floyd_Descending", kFloyd, kDescending, "259", "87", kFloydEnd, FloydLines(), FloydSteps(62)},
    {"Floyd_FirstShuffle", kFloyd, kShuffled, "292", "104", kFloydEnd, FloydLines(), FloydSteps(79)},
};

INSTANTIATE_TEST_SUITE_P(Floyd, Figures, ::testing::ValuesIn(kFloydRows), FigureName);
const FigureTable kFloydTable{kFloydRows};

// The counters at the first stop on the selection loop, when the heap is built.
TEST(Floyd, CountersAfterTheBuildPhase) {
    struct Case {
        const char* name;
        std::vector<Command> presets;
        const char* comparisons;
        const char* exchanges;
        const char* finalComparisons;
        const char* finalExchanges;
    } cases[] = {
        {"ascending", kFromStart, "78", "23", "298", "114"},
        {"descending (already a heap)", kDescending, "50", "0", "259", "87"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Sim s;
        for (Command b : c.presets) s.click(b);
        std::string comparisons, exchanges;
        long builds = -1;
        s.at(sim::AtAnnouncement{floyd::kBegin, 1}, sim::Tick{floyd::kSelect});
        s.at(sim::AtWait{1}, sim::Do{[&] {
                 comparisons = s.comparisons();
                 exchanges = s.exchanges();
                 builds = s.timesAnnounced(floyd::kBuild);
                 EXPECT_EQ(s.selectedLine(), floyd::kSelect);
                 s.tick(floyd::kSelect, false);
                 s.click(Command::Continue);
             }});
        s.run(kFloyd);
        EXPECT_EQ(comparisons, c.comparisons);
        EXPECT_EQ(exchanges, c.exchanges);
        EXPECT_EQ(builds, 13);
        EXPECT_EQ(s.program().trace.waitsBegun, 1);
        // Stopping changes nothing the run counts.
        EXPECT_EQ(s.comparisons(), c.finalComparisons);
        EXPECT_EQ(s.exchanges(), c.finalExchanges);
        EXPECT_TRUE(s.sortedAndTidy());
    }
}

TEST(Floyd, LightsOnSlotMinusOneOrTheFinishedPartAreHarmless) {
    Sim s;
    struct Stop {
        int line;
        long R;
        std::vector<std::string> lit;
        std::string problems;
    };
    std::vector<Stop> stops;
    s.at(sim::AtAnnouncement{floyd::kBegin, 1}, sim::Tick{floyd::kIfSibling});
    s.at(sim::AtAnnouncement{floyd::kBegin, 1}, sim::Tick{floyd::kWhile});
    ContinueAtEveryStop(s, [&] {
        stops.push_back({s.selectedLine(), std::stol(s.watch("R").value_or("0")), s.lit(), s.boardProblems()});
    });
    s.run(kFloyd);
    ASSERT_EQ(s.program().trace.waitsBegun, 38 + 89);
    for (const Stop& st : stops) EXPECT_EQ(st.problems, "") << "line " << st.line << " R " << st.R;

    // The first sift, Floyd(13, 26), has its only child at slot 0: the pair
    // it lights is slot 0 and slot -1, both for the sibling test and for the
    // loop step that moves the value down.
    ASSERT_GE(stops.size(), 2u);
    EXPECT_EQ(stops[0].line, floyd::kIfSibling);
    EXPECT_EQ(stops[0].lit, (std::vector<std::string>{"0:0"}));
    EXPECT_EQ(stops[1].line, floyd::kWhile);
    EXPECT_EQ(stops[1].lit, (std::vector<std::string>{"0:0"}));
    // The last two sifts light the children of the root, which lie in the
    // finished part (for R = 1 both, for R = 2 the second).
    const Stop& last = stops.back();
    EXPECT_EQ(last.line, floyd::kIfSibling);
    EXPECT_EQ(last.R, 1);
    EXPECT_EQ(last.lit, (std::vector<std::string>{"0:23", "0:24"}));
    EXPECT_TRUE(s.sortedAndTidy());
    EXPECT_EQ(s.boardProblems(), "");
    EXPECT_EQ(s.comparisons(), "298");
    EXPECT_EQ(s.exchanges(), "114");
}

// A sift moves the value down to its smaller child, staying in its heap
// region (heap position h is slot 26 - h).
TEST(Floyd, ASiftSinksTheValueTowardsTheSmallerChildWithinItsRegion) {
    struct Case {
        int L, R;
        std::vector<std::pair<int, int>> swapped;  // slots whose values trade places, from ascending
    } cases[] = {
        {13, 26, {{13, 0}}},  // position 13's only child is position 26, slot 0
        {1, 5, {{25, 23}}},   // 26 at the root sinks to position 3 (24 beats 25) and stops at the region's end
        {1, 1, {}},           // a heap of one: nothing moves
        {12, 26, {{14, 1}}},  // 15 at position 12 sinks to the smaller of its children 3 and 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.L) + "," + std::to_string(c.R));
        Sim s;
        std::vector<int> want = s.row(0);
        for (auto [a, b] : c.swapped) std::swap(want[static_cast<std::size_t>(a)], want[static_cast<std::size_t>(b)]);
        s.program().mode.setSilent(true);
        FloydSift(s.program().run, c.L, c.R);
        EXPECT_EQ(s.row(0), want);
        EXPECT_EQ(s.boardProblems(), "");
    }
}

}  // namespace
}  // namespace varno
