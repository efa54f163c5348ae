// SPDX-License-Identifier: GPL-3.0-or-later
// Scenarios of the heap sort and the two quicksorts: breakpoints, lights off
// the heap, Finish at awkward moments, silent runs and the recursion depth.
#include <gtest/gtest.h>

#include "algorithms/entries.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "algorithms/floyd.h"
#include "algorithms/hoare_sort.h"
#include "algorithms/routines.h"
#include "sim/sim.h"

namespace varno {
namespace {

using sim::Sim;
using varno::Command;

const int kFloyd = EntryIndex("floyd");
const int kHoare = EntryIndex("hoare");
const int kHoareRandom = EntryIndex("hoare_random");
const char* const kDepth = "Глубина рекурсии";

// Lit slots as "row:index" ("temp" for the temporary slot).
std::vector<std::string> Lit(Sim& s) {
    std::vector<std::string> out;
    if (s.colourOf(-1, 0) == Colour::Yellow) out.push_back("temp");
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 26; ++i)
            if (s.colourOf(r, i) == Colour::Yellow) out.push_back(std::to_string(r) + ":" + std::to_string(i));
    return out;
}

// Nesting depth of the activation announcing each end of Sort, from the log.
std::vector<int> NestingAtEachReturn(const std::vector<int>& log) {
    std::vector<int> out;
    int depth = 0;
    for (int line : log) {
        if (line == quicksort::kSortBegin) ++depth;
        if (line == quicksort::kSortEnd) out.push_back(depth--);
    }
    return out;
}

// Clicks Continue at every stop from now on, after `look`.
void ContinueAtEveryStop(Sim& s, std::function<void()> look) {
    s.atEveryWait([&s, look] {
        look();
        s.click(Command::Continue);
        return true;
    });
}

TEST(HeapQuick, ListingsAndWatchRows) {
    struct Case {
        int entry;
        std::size_t lines;
        std::vector<int> greyed;
        std::vector<std::string> watch;
    } cases[] = {
        {kFloyd,
         33,
         {floyd::kProcedure, floyd::kFloyd, floyd::kFloydVar, floyd::kFloydIJX, floyd::kVar, floyd::kLR},
         {"L", "R", "I", "J", "X"}},
        {kHoare,
         27,
         {quicksort::kProcedure, quicksort::kSort, quicksort::kSortVar, quicksort::kSortIJX},
         {kDepth, "I", "J", "X", "L", "R"}},
        {kHoareRandom,
         27,
         {quicksort::kProcedure, quicksort::kSort, quicksort::kSortVar, quicksort::kSortIJX},
         {kDepth, "I", "J", "X", "L", "R"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Sim s;
        s.run(c.entry);
        const auto& items = s.listing().items;
        ASSERT_EQ(items.size(), c.lines);
        std::vector<int> greyed;
        for (std::size_t n = 0; n < items.size(); ++n)
            if (!items[n].enabled) greyed.push_back(static_cast<int>(n));
        EXPECT_EQ(greyed, c.greyed);
        std::vector<std::string> names;
        for (const auto& row : s.watchTable().all()) names.push_back(row.first);
        EXPECT_EQ(names, c.watch);
    }
}

TEST(HeapQuick, TheTwoQuicksortListingsDifferOnlyInThePivotLine) {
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

TEST(Quicksort, ABreakpointOnTheLastLineStopsAtTheEndOfEveryActivation) {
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
        stops.push_back({s.selectedLine(), std::stol(s.watch("R").value_or("0")), Lit(s), s.boardProblems()});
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

// Finish at a chosen moment: the rest of the run is silent, fast and sorts.
TEST(HeapQuick, FinishAtAnyMomentCompletesSilently) {
    struct Case {
        const char* name;
        int entry;
        std::vector<Command> presets;
        sim::Trigger when;
        int breakpoint;  // -1: none; else `when` is the stop there that Finish ends
        int minDepth;    // quicksorts: the depth shown when Finish came, at least
    } cases[] = {
        {"floyd, lighting the first heap region", kFloyd, {}, sim::AtAnnouncement{floyd::kBuildFloyd, 1}, -1, 0},
        {"floyd, lighting a late sift's region",
         kFloyd,
         {Command::Shuffle},
         sim::AtAnnouncement{floyd::kSelectFloyd, 20},
         -1,
         0},
        {"floyd, before a selection exchange", kFloyd, {}, sim::AtAnnouncement{floyd::kSelectSwap, 10}, -1, 0},
        {"floyd, in a sift's glide", kFloyd, {Command::Descending}, sim::AtAnnouncement{floyd::kSwap, 30}, -1, 0},
        {"floyd, paused in a sift loop", kFloyd, {}, sim::AtWait{1}, floyd::kToNextSibling, 0},
        {"hoare, lighting the first range", kHoare, {}, sim::AtAnnouncement{quicksort::kBegin, 1}, -1, 0},
        {"hoare, lighting the deepest range", kHoare, {}, sim::AtAnnouncement{quicksort::kSortLeft, 3}, -1, 4},
        {"hoare, deep in a scan", kHoare, {Command::Shuffle}, sim::AtAnnouncement{quicksort::kNextI, 40}, -1, 3},
        {"hoare, paused on a scan step", kHoare, {Command::Descending}, sim::AtWait{1}, quicksort::kWhileI, 0},
        {"random, at its first line", kHoareRandom, {}, sim::AtAnnouncement{quicksort::kBegin, 1}, -1, 0},
        {"random, lighting the deepest range",
         kHoareRandom,
         {},
         sim::AtAnnouncement{quicksort::kSortRight, 10},
         -1,
         10},
        {"random, in a glide", kHoareRandom, {Command::Shuffle}, sim::AtAnnouncement{quicksort::kSwap, 12}, -1, 0},
        {"random, paused at an activation's end",
         kHoareRandom,
         {Command::Shuffle},
         sim::AtWait{3},
         quicksort::kSortEnd,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same run without Finish, for the generator it leaves behind.
        Sim whole;
        for (Command b : c.presets) whole.click(b);
        whole.run(c.entry);

        Sim s;
        for (Command b : c.presets) s.click(b);
        if (c.breakpoint >= 0) {
            const int begin = c.entry == kFloyd ? int{floyd::kBegin} : int{quicksort::kBegin};
            s.at(sim::AtAnnouncement{begin, 1}, sim::Tick{c.breakpoint});

            // Pass the stops before the one that Finish ends.
            for (long n = 1; n < std::get<sim::AtWait>(c.when).nth; ++n)
                s.at(sim::AtWait{n}, sim::Click{Command::Continue});
        }
        std::size_t logAtFinish = 0;
        long long sleptAtFinish = 0;
        std::string depthAtFinish;
        bool finished = false;
        s.at(c.when, sim::Do{[&] {
                 logAtFinish = s.announced().size();
                 sleptAtFinish = s.slept();
                 depthAtFinish = s.watch(kDepth).value_or("");
                 s.click(Command::Finish);
                 finished = true;
             }});
        s.run(c.entry);

        ASSERT_TRUE(finished);
        EXPECT_FALSE(s.hung());
        EXPECT_TRUE(s.sortedAndTidy());
        EXPECT_EQ(s.boardProblems(), "");
        EXPECT_EQ(s.comparisons(), "???");
        EXPECT_EQ(s.exchanges(), "???");
        EXPECT_EQ(s.announced().size(), logAtFinish);
        EXPECT_EQ(Lit(s), std::vector<std::string>{});  // a lighting step begun is ended too
        // Only a lighting step or glide already under way still takes time.
        EXPECT_LE(s.slept() - sleptAtFinish, 1000);
        if (c.entry != kFloyd) {
            EXPECT_GE(std::stoi(depthAtFinish), c.minDepth);
            EXPECT_EQ(s.watch(kDepth), depthAtFinish);  // no longer shown
        }
        EXPECT_EQ(s.program().random.seed, whole.program().random.seed);
        EXPECT_TRUE(s.enabled(Command::Start));
        EXPECT_FALSE(s.enabled(Command::Finish));
    }
}

// Called while not traced (as a preset calls a routine), each routine sorts
// at once and shows nothing: the tracer keeps the listing the user reads.
TEST(HeapQuick, SilentRunsSortWithoutShowingAnything) {
    struct Case {
        int entry;
        void (*routine)(varno::Run&);
        long draws;
    } cases[] = {
        {kFloyd, RunFloyd, 0},
        {kHoare, RunHoare, 0},
        {kHoareRandom, RunHoareRandom, 22},  // as many as the animated run's activations
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Sim s;
        s.click(Command::Shuffle);
        const std::uint32_t seed = s.program().random.seed;
        s.program().mode.setSilent(true);
        c.routine(s.program().run);
        EXPECT_TRUE(s.sortedAndTidy());
        EXPECT_EQ(s.boardProblems(), "");
        EXPECT_TRUE(s.listing().items.empty());
        EXPECT_TRUE(s.watchTable().all().empty());
        EXPECT_TRUE(s.announced().empty());
        EXPECT_EQ(s.slept(), 0);
        EXPECT_EQ(s.comparisons(), "0");
        EXPECT_EQ(s.exchanges(), "0");
        std::uint32_t expected = seed;
        for (long n = 0; n < c.draws; ++n) expected = expected * 134775813u + 1u;
        EXPECT_EQ(s.program().random.seed, expected);
    }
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

TEST(Quicksort, SortSortsItsOwnRangeAndGivesTheDepthBack) {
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
TEST(Quicksort, RecursionStaysWithinTheRange) {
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
