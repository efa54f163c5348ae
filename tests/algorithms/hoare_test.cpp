// SPDX-License-Identifier: GPL-3.0-or-later
// Hoare's quicksort, with the middle and with a random pivot: their figures,
// the two listings, a breakpoint at every activation's end, Sort on a range
// of its own, and the depth of the recursion.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "algorithms/entries.h"
#include "algorithms/hoare_sort.h"
#include "figures.h"
#include "sim/sim.h"

namespace varno {
namespace {

using sim::Sim;
using varno::Command;

const int kHoare = EntryIndex("hoare");
const int kHoareRandom = EntryIndex("hoare_random");
const char* const kDepth = "Глубина рекурсии";

std::uint32_t SeedAfter(long draws) {
    std::uint32_t seed = 0;
    for (long n = 0; n < draws; ++n) seed = seed * 134775813u + 1u;
    return seed;
}

// Every activation of Sort announces its begin on entry and its end on
// return, so the log shows how they nest: the depth of the activation
// announcing each end.
std::vector<int> NestingAtEachReturn(const std::vector<int>& log) {
    std::vector<int> out;
    int depth = 0;
    for (int line : log) {
        if (line == quicksort::kSortBegin) ++depth;
        if (line == quicksort::kSortEnd) out.push_back(depth--);
    }
    return out;
}

// The deepest the activations nested in the run.
int DeepestNesting(sim::Sim& s) {
    const std::vector<int> depths = NestingAtEachReturn(s.announced());
    return depths.empty() ? 0 : *std::max_element(depths.begin(), depths.end());
}

// Clicks Continue at every stop from now on, after `look`.
void ContinueAtEveryStop(Sim& s, std::function<void()> look) {
    s.atEveryWait([&s, look] {
        look();
        s.click(Command::Continue);
        return true;
    });
}

struct QuickFigures {
    long activations;
    int deepest;
    long draws;  // numbers drawn since program start, shuffles included, at the end of the run
};

std::function<void(sim::Sim&)> Quick(QuickFigures f) {
    return [f](sim::Sim& s) {
        using namespace quicksort;
        const long activations = s.timesAnnounced(kSortBegin);
        if (f.activations > 0) {
            EXPECT_EQ(activations, f.activations);
        }
        if (f.deepest > 0) {
            EXPECT_EQ(DeepestNesting(s), f.deepest);
        }
        for (int l : {kIFromL, kJFromR, kPivot, kIfLeft, kIfRight, kSortEnd})
            EXPECT_EQ(s.timesAnnounced(l), activations) << "line " << l;
        EXPECT_EQ(s.timesAnnounced(kSortLeft) + s.timesAnnounced(kSortRight), activations - 1);
        for (int l : {kBegin, kSortAll, kEnd}) EXPECT_EQ(s.timesAnnounced(l), 1) << "line " << l;
        const long passes = s.timesAnnounced(kRepeat);
        EXPECT_EQ(s.timesAnnounced(kIf), passes);
        EXPECT_EQ(s.timesAnnounced(kUntil), passes);
        // The While lines are announced only for scan steps that move an index.
        EXPECT_EQ(s.timesAnnounced(kWhileI), s.timesAnnounced(kNextI));
        EXPECT_EQ(s.timesAnnounced(kWhileJ), s.timesAnnounced(kPrevJ));
        const long scanSteps = s.timesAnnounced(kNextI) + s.timesAnnounced(kPrevJ);
        // One read for the pivot, one per test of either scan (each scan ends
        // on one read that does not step).
        EXPECT_EQ(s.comparisons(), std::to_string(activations + scanSteps + 2 * passes));
        // Without glides the sleeps are the routine's own.
        if (s.exchanges() == "0") {
            EXPECT_EQ(s.slept(), 1010 * activations + 100 * scanSteps);
        }
        EXPECT_EQ(s.program().random.seed, SeedAfter(f.draws));
    };
}

const std::vector<std::pair<std::string, std::string>> kQuickEnd{{"Глубина рекурсии", "0"}};

const FigureCase kQuickRows[] = {
    // Every pass meets at the pivot: the swap line once per activation,
    // nothing moves.
    {"Hoare_Ascending",
     kHoare,
     kFromStart,
     "123",
     "0",
     kQuickEnd,
     {{quicksort::kSwap, 15}},
     [](sim::Sim& s) {
         Quick({15, 4, 0})(s);
         EXPECT_EQ(s.timesAnnounced(quicksort::kNextI) + s.timesAnnounced(quicksort::kPrevJ), 78);
         EXPECT_EQ(s.slept(), 22950);
     }},
    {"Hoare_Descending", kHoare, kDescending, "125", "13", kQuickEnd, {}, Quick({15, 4, 0})},
    {"Hoare_FirstShuffle", kHoare, kShuffled, "163", "24", kQuickEnd, {}, Quick({20, 6, 202})},
    // The drawn slot stops both scans, so ascending input never moves a bar.
    {"HoareRandom_FromStart", kHoareRandom, kFromStart, "195", "0", kQuickEnd, {}, Quick({18, 10, 18})},
    {"HoareRandom_Descending",
     kHoareRandom,
     kDescending,
     "213",
     "13",
     kQuickEnd,
     {},
     [](sim::Sim& s) {
         Quick({0, 0, s.timesAnnounced(quicksort::kSortBegin)})(s);
     }},
    {"HoareRandom_FirstShuffle", kHoareRandom, kShuffled, "172", "30", kQuickEnd, {}, Quick({22, 8, 202 + 22})},
};

INSTANTIATE_TEST_SUITE_P(Hoare, Figures, ::testing::ValuesIn(kQuickRows), FigureName);
const FigureTable kQuicksortTable{kQuickRows};

TEST(Hoare, TheTwoListingsDifferOnlyInThePivotLine) {
    Sim s;
    s.run(kHoare);
    const auto middle = s.listing().items;
    s.run(kHoareRandom);
    const auto random = s.listing().items;
    ASSERT_EQ(middle.size(), random.size());
    for (std::size_t n = 0; n < middle.size(); ++n) {
        if (n != quicksort::kPivot) {
            EXPECT_EQ(middle[n].text, random[n].text) << "line " << n;
        }
    }
    EXPECT_EQ(middle[quicksort::kPivot].text, "  X:=M[(L+R) div 2];");
    EXPECT_EQ(random[quicksort::kPivot].text, "  X:=M[Random(R-L+1)+L];");
}

TEST(Hoare, ABreakpointOnTheLastLineStopsAtTheEndOfEveryActivation) {
    struct Case {
        int entry;
        std::vector<Command> presets;
        long activations;
    } cases[] = {
        {kHoare, {}, 15},
        {kHoare, {Command::Shuffle}, 20},
        {kHoareRandom, {}, 18},
        {kHoareRandom, {Command::Shuffle}, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entry) + (c.presets.empty() ? " ascending" : " shuffled"));
        Sim s;
        for (Command b : c.presets) s.click(b);
        s.at(sim::AtAnnouncement{quicksort::kBegin, 1}, sim::Tick{quicksort::kSortEnd});
        std::vector<int> stopLines, shownDepths;
        ContinueAtEveryStop(s, [&] {
            stopLines.push_back(s.selectedLine());
            shownDepths.push_back(std::stoi(s.watch(kDepth).value_or("-1")));
        });
        s.run(c.entry);
        EXPECT_EQ(s.program().trace.waitsBegun, c.activations);
        EXPECT_EQ(stopLines, std::vector<int>(static_cast<std::size_t>(c.activations), quicksort::kSortEnd));
        // Each stop shows the depth of the activation that is ending.
        EXPECT_EQ(shownDepths, NestingAtEachReturn(s.announced()));
        EXPECT_EQ(s.watch(kDepth), "0");
        EXPECT_TRUE(s.sortedAndTidy());
    }
}

TEST(Hoare, SortSortsItsOwnRangeAndGivesTheDepthBack) {
    struct Case {
        const Pivot& pivot;
        int L, R;
    } cases[] = {
        {kMiddlePivot, 0, 25}, {kMiddlePivot, 5, 20}, {kMiddlePivot, 24, 25},
        {kRandomPivot, 0, 25}, {kRandomPivot, 3, 9},  {kRandomPivot, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.L) + ".." + std::to_string(c.R));
        Sim s;
        s.click(Command::Descending);
        std::vector<int> want = s.row(0);
        std::sort(want.begin() + c.L, want.begin() + c.R + 1);
        s.program().mode.setSilent(true);
        int depth = 7;
        HoareSort(s.program().run, c.L, c.R, depth, c.pivot);
        EXPECT_EQ(depth, 7);
        EXPECT_EQ(s.row(0), want);
        EXPECT_EQ(s.boardProblems(), "");
    }
}

// Over many arrangements both quicksorts nest at most 25 activations deep
// and end with the depth shown as 0.
TEST(Hoare, RecursionStaysWithinTheRange) {
    for (int entry : {kHoare, kHoareRandom}) {
        Sim s;
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE(std::to_string(entry) + " round " + std::to_string(round));
            s.click(Command::Shuffle);
            s.run(entry);
            const std::vector<int> depths = NestingAtEachReturn(s.announced());
            ASSERT_FALSE(depths.empty());
            EXPECT_LE(*std::max_element(depths.begin(), depths.end()), 25);
            EXPECT_EQ(s.watch(kDepth), "0");
            EXPECT_TRUE(s.sortedAndTidy());
        }
    }
}

}  // namespace
}  // namespace varno
