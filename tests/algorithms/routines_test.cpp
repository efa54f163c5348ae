// SPDX-License-Identifier: GPL-3.0-or-later
// What every routine, or every routine of a kind, must do alike: stop only
// at a tick announced after it, end at once, sorted, silent and unlit, when
// Finish comes at any moment, sort without a word when run silently, step
// alike in either language, and, for the sorts through the auxiliary rows,
// deal every value out and take it back in each pass.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "algorithms/bubble.h"
#include "algorithms/bubble_unbounded.h"
#include "algorithms/entries.h"
#include "algorithms/floyd.h"
#include "algorithms/hoare_sort.h"
#include "algorithms/insertion.h"
#include "algorithms/move_watch.h"
#include "algorithms/shaker.h"
#include "board/board.h"
#include "sim/sim.h"
#include "text/catalogue.h"

namespace varno {
namespace {

using sim::AtWait;
using sim::Click;
using sim::Do;
using sim::Sim;
using varno::Command;

const int kBubble = EntryIndex("bubble");
const int kBubbleUnbounded = EntryIndex("bubble_unbounded");
const int kInsertion = EntryIndex("insertion");
const int kShaker = EntryIndex("shaker");
const int kFloyd = EntryIndex("floyd");
const int kHoare = EntryIndex("hoare");
const int kHoareRandom = EntryIndex("hoare_random");
const int kMerge = EntryIndex("merge");
const int kNaturalMerge = EntryIndex("natural_merge");
const int kLinearSelection = EntryIndex("linear_selection");
const int kReverseMerge = EntryIndex("reverse_merge");
const char* const kDepth = "Глубина рекурсии";

// The rest of a glide that was under way when Finish came: at most 102 frames
// of one 64 Hz tick each. Anything beyond that is a pause the silent run should not make.
constexpr long long kLongestGlideMs = (102 * kGlideTickMicros + 999) / 1000;

sim::AtCall OnceTheListingExists(Sim& s) { return sim::AtCall{s.messageCalls() + 1}; }

TEST(Routines, BreakpointsStopOnlyWhereTheLineIsAnnouncedAfterTheTick) {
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

// Finish at a chosen moment of a run: while it lights or glides, at a stop
// it was paused into, or at the n-th stop on a breakpoint. The rest of the
// run is silent, unlit and fast, says nothing more, sorts, and leaves the
// generator where the whole run would.
TEST(Routines, FinishAtAnyMomentEndsTheRunSortedSilentAndUnlit) {
    enum class How {
        Now,         // Finish at the moment
        PauseFirst,  // Pause at the moment, Finish at the stop it makes
        Breakpoint,  // Finish at the stop `when` on a line ticked from the start
    };
    struct Case {
        const char* name;
        int entry;
        std::vector<Command> presets;
        sim::Trigger when;
        How how;
        int breakpoint = -1;  // How::Breakpoint: the ticked line
        int minDepth = 0;     // quicksorts: the depth shown when Finish came, at least

    } cases[] = {
        {"bubble while a pair lights up", kBubble, kDescending, sim::AtAnnouncement{bubble::kFor, 40}, How::Now},
        {"bubble paused at a swap", kBubble, kDescending, sim::AtAnnouncement{bubble::kSwap, 17}, How::PauseFirst},
        {"unbounded during a glide", kBubbleUnbounded, kShuffled, sim::AtAnnouncement{bubble_unbounded::kSwap, 10},
         How::Now},
        {"unbounded paused", kBubbleUnbounded, kShuffled, sim::AtAnnouncement{bubble_unbounded::kForEnd, 30},
         How::PauseFirst},
        {"shaker while a pair lights up on the way down", kShaker, kDescending,
         sim::AtAnnouncement{shaker::kDownFor, 3}, How::Now},
        {"shaker during a glide on the way down", kShaker, kShuffled, sim::AtAnnouncement{shaker::kDownSwap, 2},
         How::Now},
        {"shaker paused on the way down", kShaker, kDescending, sim::AtAnnouncement{shaker::kDownSwap, 5},
         How::PauseFirst},
        {"insertion while a pair lights up", kInsertion, kDescending, sim::AtAnnouncement{insertion::kJFromI, 3},
         How::Now},
        {"insertion during a glide", kInsertion, kShuffled, sim::AtAnnouncement{insertion::kSwap, 12}, How::Now},
        {"insertion paused", kInsertion, kShuffled, sim::AtAnnouncement{insertion::kWhile, 7}, How::PauseFirst},
        {"floyd, lighting the first heap region", kFloyd, kFromStart, sim::AtAnnouncement{floyd::kBuildFloyd, 1},
         How::Now},
        {"floyd, lighting a late sift's region", kFloyd, kShuffled, sim::AtAnnouncement{floyd::kSelectFloyd, 20},
         How::Now},
        {"floyd, before a selection exchange", kFloyd, kFromStart, sim::AtAnnouncement{floyd::kSelectSwap, 10},
         How::Now},
        {"floyd, in a sift's glide", kFloyd, kDescending, sim::AtAnnouncement{floyd::kSwap, 30}, How::Now},
        {"floyd, paused in a sift loop", kFloyd, kFromStart, AtWait{1}, How::Breakpoint, floyd::kToNextSibling},
        {"hoare, lighting the first range", kHoare, kFromStart, sim::AtAnnouncement{quicksort::kBegin, 1}, How::Now},
        {"hoare, lighting the deepest range", kHoare, kFromStart, sim::AtAnnouncement{quicksort::kSortLeft, 3},
         How::Now, -1, 4},
        {"hoare, deep in a scan", kHoare, kShuffled, sim::AtAnnouncement{quicksort::kNextI, 40}, How::Now, -1, 3},
        {"hoare, paused on a scan step", kHoare, kDescending, AtWait{1}, How::Breakpoint, quicksort::kWhileI},
        {"random, at its first line", kHoareRandom, kFromStart, sim::AtAnnouncement{quicksort::kBegin, 1}, How::Now},
        {"random, lighting the deepest range", kHoareRandom, kFromStart, sim::AtAnnouncement{quicksort::kSortRight, 10},
         How::Now, -1, 10},
        {"random, in a glide", kHoareRandom, kShuffled, sim::AtAnnouncement{quicksort::kSwap, 12}, How::Now},
        {"random, paused at an activation's end", kHoareRandom, kShuffled, AtWait{3}, How::Breakpoint,
         quicksort::kSortEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same run without Finish, for the generator it leaves behind.
        Sim whole;
        for (Command b : c.presets) whole.click(b);
        whole.run(c.entry);

        Sim s;
        for (Command b : c.presets) s.click(b);
        std::size_t logAtFinish = 0;
        long long sleptAtFinish = 0;
        std::string depthAtFinish;
        auto finish = [&] {
            logAtFinish = s.announced().size();
            sleptAtFinish = s.slept();
            depthAtFinish = s.watch(kDepth).value_or("");
            s.click(Command::Finish);
        };
        switch (c.how) {
            case How::Now: s.at(c.when, Do{finish}); break;
            case How::PauseFirst:
                s.at(c.when, Click{Command::Pause});
                s.at(AtWait{1}, Do{finish});
                break;
            case How::Breakpoint: {
                const int begin = c.entry == kFloyd ? int{floyd::kBegin} : int{quicksort::kBegin};
                s.at(sim::AtAnnouncement{begin, 1}, sim::Tick{c.breakpoint});
                // Pass the stops before the one that Finish ends.
                const long nth = std::get<AtWait>(c.when).nth;
                for (long n = 1; n < nth; ++n) s.at(AtWait{n}, Click{Command::Continue});
                s.at(c.when, Do{finish});
                break;
            }
        }
        s.run(c.entry);

        EXPECT_EQ(s.finishes(), 1);
        EXPECT_FALSE(s.hung());
        EXPECT_GT(logAtFinish, 0u);
        EXPECT_EQ(s.announced().size(), logAtFinish) << "nothing announced after Finish";
        EXPECT_TRUE(s.sortedAndTidy());
        EXPECT_EQ(s.boardProblems(), "");
        EXPECT_EQ(s.comparisons(), "???");
        EXPECT_EQ(s.exchanges(), "???");
        EXPECT_EQ(s.lit(), std::vector<std::string>{}) << "a lighting step begun is ended too";
        // Only a lighting step or glide already under way still takes time.
        EXPECT_LE(s.slept() - sleptAtFinish, 1000);
        if (c.entry == kHoare || c.entry == kHoareRandom) {
            EXPECT_GE(std::stoi(depthAtFinish), c.minDepth);
            EXPECT_EQ(s.watch(kDepth), depthAtFinish) << "no longer shown";
        }
        EXPECT_EQ(s.program().random.seed, whole.program().random.seed);
        EXPECT_TRUE(s.enabled(Command::Start));
        EXPECT_FALSE(s.enabled(Command::Finish));
    }
}

// Called while not traced (as a preset calls a routine), every routine sorts
// at once and shows nothing: the tracer keeps the listing the user reads.
// The random pivot still draws its numbers.
TEST(Routines, SilentRunsSortWithoutShowingAnything) {
    for (int entry = 0; entry < kEntryCount; ++entry) {
        const Routine routine = RoutineFor(entry);
        if (!routine) continue;
        SCOPED_TRACE(kEntries[static_cast<std::size_t>(entry)].id);
        Sim s;
        s.click(Command::Shuffle);
        const std::uint32_t seed = s.program().random.seed;
        s.program().mode.setSilent(true);
        routine(s.program().run);
        EXPECT_TRUE(s.sortedAndTidy());
        EXPECT_EQ(s.boardProblems(), "");
        EXPECT_TRUE(s.listing().items.empty());
        EXPECT_TRUE(s.watchTable().all().empty());
        EXPECT_TRUE(s.announced().empty());
        EXPECT_EQ(s.slept(), 0);
        EXPECT_EQ(s.comparisons(), "0");
        EXPECT_EQ(s.exchanges(), "0");
        // As many as the animated run's activations on the first shuffle.
        const long draws = entry == kHoareRandom ? 22 : 0;
        std::uint32_t expected = seed;
        for (long n = 0; n < draws; ++n) expected = expected * 134775813u + 1u;
        EXPECT_EQ(s.program().random.seed, expected);
    }
}

// Stepping is the same in English: one script of Pause, Next, a breakpoint,
// Continue and Finish stops at the same lines with the same counters and
// values in both languages.
TEST(Routines, TheSameSteppingScriptStopsAlikeInEnglish) {
    for (const char* id : {"bubble", "selection", "shell", "floyd", "hoare", "natural_merge"}) {
        std::vector<std::string> stops[2];
        for (int language = 0; language < 2; ++language) {
            sim::Sim s({}, language == 0 ? Catalogue() : Catalogue::For("en"));
            s.click(Command::Shuffle);
            s.at(sim::AtCall{s.messageCalls() + 1}, sim::Click{Command::Pause});
            std::vector<std::string>& seen = stops[language];
            s.atEveryWait([&] {
                std::string shown = std::to_string(s.selectedLine()) + " " + s.comparisons() + "/" + s.exchanges();
                for (const auto& [name, value] : s.watchTable().all()) shown += " " + value;
                seen.push_back(shown);
                const std::size_t n = seen.size();
                if (n < 6) {
                    s.click(Command::Next);
                } else if (n == 6) {
                    s.tick(s.selectedLine());  // a breakpoint where it stands, then on
                    s.click(Command::Continue);
                } else if (n < 12) {
                    s.click(Command::Continue);
                } else {
                    s.click(Command::Finish);
                    return false;
                }
                return true;
            });
            s.run(EntryIndex(id));
            EXPECT_FALSE(s.hung()) << id;
            seen.push_back("end " + s.comparisons() + "/" + s.exchanges());
        }
        EXPECT_GE(stops[0].size(), 8u) << id;
        EXPECT_EQ(stops[1], stops[0]) << id;
    }
}

struct PassCase {
    const char* name;
    int entry;
    std::vector<Command> presets;
    std::size_t passes;
    int countedPerPass;  // exchange counter growth per pass
};

void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class Passes : public ::testing::TestWithParam<PassCase> {};

TEST_P(Passes, EveryPassDealsAllValuesOutAndTakesThemBack) {
    const PassCase& c = GetParam();
    Sim s;
    Preset(s, c.presets);
    MoveWatch w(s);
    s.run(c.entry);

    EXPECT_EQ(w.faults(), "");
    EXPECT_EQ(w.passes(), c.passes);
    ASSERT_EQ(w->merged.size(), c.passes) << "every pass that began ended";
    EXPECT_EQ(w->moves.size(), 52 * c.passes);
    for (std::size_t p = 0; p < c.passes; ++p)
        EXPECT_EQ(w->exchangesAtPassEnd[p], std::to_string(c.countedPerPass * static_cast<int>(p + 1))) << "pass " << p;
    EXPECT_EQ(w->before.front(), StartingRow(c.presets));
    EXPECT_EQ(w->merged.back(), Ascending());
    for (std::size_t p = 0; p + 1 < c.passes; ++p) EXPECT_NE(w->merged[p], Ascending()) << "pass " << p;
    EXPECT_TRUE(s.sortedAndTidy());
}

std::string PassName(const ::testing::TestParamInfo<PassCase>& info) { return info.param.name; }

const PassCase kPassCases[] = {
    {"Merge_Ascending", kMerge, kFromStart, 1, 52},
    {"Merge_Descending", kMerge, kDescending, 5, 52},
    {"Merge_FirstShuffle", kMerge, kShuffled, 5, 52},
    {"NaturalMerge_Ascending", kNaturalMerge, kFromStart, 1, 52},
    {"NaturalMerge_Descending", kNaturalMerge, kDescending, 16, 52},
    {"NaturalMerge_FirstShuffle", kNaturalMerge, kShuffled, 10, 52},
    // The copy out to row 1 is not counted, only the 26 moves back.
    {"LinearSelection_Ascending", kLinearSelection, kFromStart, 1, 26},
    {"LinearSelection_Descending", kLinearSelection, kDescending, 1, 26},
    {"LinearSelection_FirstShuffle", kLinearSelection, kShuffled, 1, 26},
    {"ReverseMerge_Ascending", kReverseMerge, kFromStart, 1, 52},
    {"ReverseMerge_Descending", kReverseMerge, kDescending, 1, 52},
    {"ReverseMerge_FirstShuffle", kReverseMerge, kShuffled, 11, 52},
};

INSTANTIATE_TEST_SUITE_P(Routines, Passes, ::testing::ValuesIn(kPassCases), PassName);

// How each entry splits row 0 between row 1 and row 2 in pass `pass`,
// checked on every pass of every input.
TEST(Routines, EveryPassDealsAsItsMethodSays) {
    using Rows = std::pair<std::vector<int>, std::vector<int>>;
    struct Case {
        const char* name;
        int entry;
        std::function<Rows(const std::vector<int>& row, std::size_t pass)> split;
    } cases[] = {
        // Runs of a values alternately, a = 1, 2, 4, ... doubling per pass.
        {"merge", kMerge,
         [](const std::vector<int>& row, std::size_t pass) {
             const std::size_t a = std::size_t{1} << pass;
             Rows out;
             for (std::size_t i = 0; i < 26; ++i) ((i / a) % 2 == 0 ? out.first : out.second).push_back(row[i]);
             return out;
         }},
        // Each ascending run whole to one queue, the first to row 1.
        {"natural merge", kNaturalMerge,
         [](const std::vector<int>& row, std::size_t) {
             Rows out;
             bool toOne = true;
             for (std::size_t i = 0; i < 26; ++i) {
                 (toOne ? out.first : out.second).push_back(row[i]);
                 if (i < 25 && row[i] > row[i + 1]) toOne = !toOne;
             }
             return out;
         }},
        // A value greater than its left neighbour to the queue (row 1), any
        // other onto the stack (row 2); the first value always to row 1.
        {"reverse merge", kReverseMerge,
         [](const std::vector<int>& row, std::size_t) {
             Rows out{{row[0]}, {}};
             for (std::size_t i = 1; i < 26; ++i) (row[i - 1] < row[i] ? out.first : out.second).push_back(row[i]);
             return out;
         }},
    };
    for (const Case& c : cases)
        for (const auto& presets : {kFromStart, kDescending, kShuffled}) {
            SCOPED_TRACE(c.name);
            Sim s;
            Preset(s, presets);
            MoveWatch w(s);
            s.run(c.entry);
            ASSERT_EQ(w.faults(), "");
            ASSERT_EQ(w->dealt1.size(), w.passes());
            if (c.entry == kMerge) {
                EXPECT_LE(w.passes(), 5u) << "no pass with runs of 32";
            }
            for (std::size_t p = 0; p < w.passes(); ++p) {
                const Rows want = c.split(w->before[p], p);
                EXPECT_EQ(Values(w->dealt1[p]), want.first) << "pass " << p;
                EXPECT_EQ(Values(w->dealt2[p]), want.second) << "pass " << p;
            }
        }
}

struct FinishCase {
    const char* name;
    int entry;
    std::vector<Command> presets;
    std::size_t atMove;    // Finish inside the exchange of this move
    std::size_t passes;    // the run still takes all its passes
    const char* counters;  // what both counters show at the end
};

void PrintTo(const FinishCase& c, std::ostream* os) { *os << c.name; }

class FinishAtAMove : public ::testing::TestWithParam<FinishCase> {};

TEST_P(FinishAtAMove, TheRunCompletesSilentlyWithTheAuxiliaryRowsEmpty) {
    const FinishCase& c = GetParam();
    Sim s;
    Preset(s, c.presets);
    MoveWatch w(s);
    long long finishedAt = -1;
    std::size_t announcedAtFinish = 0;
    w->onMove = [&](std::size_t n) {
        if (n != c.atMove) return;
        s.click(Command::Finish);
        finishedAt = s.nowMs();
        announcedAtFinish = s.announced().size();
    };
    s.run(c.entry);

    ASSERT_EQ(s.finishes(), 1) << "the moment lies within the run";
    EXPECT_EQ(w.faults(), "");
    EXPECT_EQ(w.passes(), c.passes);
    EXPECT_EQ(w->merged.size(), c.passes);
    EXPECT_TRUE(s.sortedAndTidy());
    EXPECT_EQ(s.boardProblems(), "");
    EXPECT_EQ(s.comparisons(), c.counters);
    EXPECT_EQ(s.exchanges(), c.counters);
    EXPECT_EQ(s.announced().size(), announcedAtFinish) << "no line announced after Finish";
    EXPECT_LE(s.nowMs() - finishedAt, kLongestGlideMs) << "only the glide under way finishes its frames";
    EXPECT_FALSE(s.program().mode.shown());
    EXPECT_FALSE(s.enabled(Command::Finish));
    EXPECT_TRUE(s.enabled(Command::Start));
    EXPECT_FALSE(s.hung());
}

std::string FinishName(const ::testing::TestParamInfo<FinishCase>& info) { return info.param.name; }

const FinishCase kFinishCases[] = {
    {"Merge_FirstMove", kMerge, kDescending, 1, 5, "???"},
    {"Merge_LastDeal", kMerge, kDescending, 26, 5, "???"},
    {"Merge_FirstTake", kMerge, kDescending, 27, 5, "???"},
    {"Merge_EndOfPass1", kMerge, kDescending, 52, 5, "???"},
    {"Merge_Pass3", kMerge, kShuffled, 150, 5, "???"},
    {"Merge_LastMove", kMerge, kDescending, 260, 5, "???"},
    {"NaturalMerge_FirstMove", kNaturalMerge, kDescending, 1, 16, "???"},
    {"NaturalMerge_FirstTake", kNaturalMerge, kDescending, 27, 16, "???"},
    {"NaturalMerge_StartOfPass2", kNaturalMerge, kDescending, 53, 16, "???"},
    {"NaturalMerge_Pass8", kNaturalMerge, kDescending, 400, 16, "???"},
    {"NaturalMerge_LastMove", kNaturalMerge, kShuffled, 520, 10, "???"},
    // Moves 1 to 26 are the silent copy: its Finish stays in force, and the
    // counters stay unknown after it, as after any other Finish.
    {"LinearSelection_FirstCopy", kLinearSelection, kDescending, 1, 1, "???"},
    {"LinearSelection_MidCopy", kLinearSelection, kShuffled, 13, 1, "???"},
    {"LinearSelection_LastCopy", kLinearSelection, kFromStart, 26, 1, "???"},
    {"LinearSelection_FirstSelected", kLinearSelection, kDescending, 27, 1, "???"},
    {"LinearSelection_MidSelection", kLinearSelection, kShuffled, 40, 1, "???"},
    {"LinearSelection_LastMove", kLinearSelection, kDescending, 52, 1, "???"},
    {"ReverseMerge_FirstMove", kReverseMerge, kShuffled, 1, 11, "???"},
    {"ReverseMerge_TakeFromStack", kReverseMerge, kDescending, 30, 1, "???"},
    {"ReverseMerge_Pass6", kReverseMerge, kShuffled, 300, 11, "???"},
    {"ReverseMerge_LastMove", kReverseMerge, kShuffled, 572, 11, "???"},
};

INSTANTIATE_TEST_SUITE_P(Routines, FinishAtAMove, ::testing::ValuesIn(kFinishCases), FinishName);

}  // namespace
}  // namespace varno
