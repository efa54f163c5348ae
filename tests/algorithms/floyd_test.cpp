// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the heap sort and the two quicksorts.
#include <algorithm>
#include <cstdint>

#include "algorithms/entries.h"
#include "algorithms/floyd.h"
#include "algorithms/hoare_sort.h"
#include "figures.h"

namespace varno {
namespace {

using varno::Command;

const int kFloyd = EntryIndex("floyd");
const int kHoare = EntryIndex("hoare");
const int kHoareRandom = EntryIndex("hoare_random");
std::uint32_t SeedAfter(long draws) {
    std::uint32_t seed = 0;
    for (long n = 0; n < draws; ++n) seed = seed * 134775813u + 1u;
    return seed;
}

// Every activation of Sort announces its begin on entry and its end on
// return, so the announcement log shows how the activations nest.
int DeepestNesting(sim::Sim& s) {
    int depth = 0, deepest = 0;
    for (int line : s.announced()) {
        if (line == quicksort::kSortBegin) deepest = std::max(deepest, ++depth);
        if (line == quicksort::kSortEnd) --depth;
    }
    return deepest;
}

// --- Floyd -----------------------------------------------------------------

// Announcements every heap sort run makes, whatever the data: 13 sifts to
// build, 25 passes of selection, 38 sifts in all.
std::vector<std::pair<int, long>> FloydLines() {
    using namespace floyd;
    std::vector<std::pair<int, long>> lines{{kBegin, 1}, {kFirstR, 1}, {kFirstL, 1}, {kEnd, 1}};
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
TEST(FloydFigures, CountersAfterTheBuildPhase) {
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

// --- Quicksorts ------------------------------------------------------------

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

INSTANTIATE_TEST_SUITE_P(Quicksort, Figures, ::testing::ValuesIn(kQuickRows), FigureName);
const FigureTable kQuicksortTable{kQuickRows};

}  // namespace
}  // namespace varno
