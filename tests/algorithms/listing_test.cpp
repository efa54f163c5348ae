// SPDX-License-Identifier: GPL-3.0-or-later
// The listings: every line a routine can stop at is one it announces, the
// entry table holds the listing each run shows, a comment's words can be
// replaced without moving the code, each listing's shape and watch, and the
// entries without one leave the tracer alone.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "algorithms/entries.h"
#include "algorithms/floyd.h"
#include "algorithms/hoare_sort.h"
#include "algorithms/linear_selection.h"
#include "algorithms/listing.h"
#include "algorithms/natural_merge.h"
#include "algorithms/selection.h"
#include "sim/sim.h"

namespace varno {
namespace {

using sim::AtCall;
using sim::Click;
using sim::Sim;
using varno::Command;

const int kFloyd = EntryIndex("floyd");
const int kHoare = EntryIndex("hoare");
const int kHoareRandom = EntryIndex("hoare_random");
const int kMerge = EntryIndex("merge");
const int kNaturalMerge = EntryIndex("natural_merge");
const int kLinearSelection = EntryIndex("linear_selection");
const int kReverseMerge = EntryIndex("reverse_merge");
const char* const kDepth = "Глубина рекурсии";

// The compiler refuses an announced declaration, but not an executable line
// added with its name that the routine never announces: a breakpoint there
// would never stop. Ascending, descending and shuffled rows between them
// reach every line of every listing.
TEST(Listing, EveryLineThatCanStopIsAnnouncedAndNoOther) {
    for (int entry = 0; entry < kEntryCount; ++entry) {
        if (!RoutineFor(entry)) continue;
        std::set<int> executable;
        std::set<int> announced;
        for (const Command before : {Command::Ascending, Command::Descending, Command::Shuffle}) {
            Sim s;
            s.click(before);
            s.run(entry);
            const auto& items = s.listing().items;
            executable.clear();
            for (std::size_t n = 0; n < items.size(); ++n)
                if (items[n].enabled) executable.insert(static_cast<int>(n));
            announced.insert(s.announced().begin(), s.announced().end());
        }
        EXPECT_EQ(announced, executable) << kEntries[static_cast<std::size_t>(entry)].id;
    }
}

// The page lays out an entry's listing before its first run from the entry
// table: that table must be the listing the run shows, line for line, in
// every language. A merge shows none, and a separator or an index outside
// the list has none.
TEST(Listing, TheEntryTableHoldsTheListingEachRunShows) {
    for (const std::string_view language : ShippedLanguages()) {
        const Catalogue texts = Catalogue::For(language);
        for (int entry = 0; entry < kEntryCount; ++entry) {
            const auto lines = ListingFor(entry);
            if (!RoutineFor(entry)) {
                EXPECT_TRUE(lines.empty()) << entry;
                continue;
            }
            Sim s({}, texts);
            s.run(entry);
            const auto& items = s.listing().items;
            ASSERT_EQ(lines.size(), items.size()) << kEntries[static_cast<std::size_t>(entry)].id << " " << language;
            for (std::size_t n = 0; n < lines.size(); ++n) {
                EXPECT_EQ(Shown(lines[n], texts(lines[n].comment)), items[n].text) << entry << ":" << n;
                EXPECT_EQ(lines[n].executable, items[n].enabled) << entry << ":" << n;
            }
        }
    }
    EXPECT_TRUE(ListingFor(-1).empty());
    EXPECT_TRUE(ListingFor(kEntryCount).empty());
}

TEST(Listing, ACommentsWordsAreReplacedWithinItsBracesAndPadding) {
    struct Case {
        ListingLine line;
        const char* words;
        const char* shown;
    };
    const Case cases[] = {
        {{true, "    e:=true;", Text{"listing.sample.a", "Перестановок ещё нет"}, " { "},
         "Перестановок ещё нет",
         "    e:=true; { Перестановок ещё нет }"},
        {{true, "    e:=true;", Text{"listing.sample.a", "Перестановок ещё нет"}, " { "},
         "No exchanges yet",
         "    e:=true; { No exchanges yet }"},
        {{true, "begin", Text{"listing.sample.b", "это модификация пузырька"}, " {      "},
         "a variant of the bubble",
         "begin {      a variant of the bubble }"},
        {{true, "      end;"}, "", "      end;"},
    };
    for (const Case& c : cases) EXPECT_EQ(Shown(c.line, c.words), c.shown);
}

// Each routine's listing as its run shows it: which lines are declarations,
// lines written alike, the watch's rows in order; and ticks given on it are
// gone once the next run builds it again.
TEST(Listing, ShapeWatchOrderAndBreakpointsGoneAtTheNextStart) {
    namespace nm = natural_merge;
    struct Case {
        int entry;
        std::size_t lines;
        std::vector<int> greyed;
        std::vector<std::string> watch;
        std::vector<std::pair<int, int>> sameText;
    } cases[] = {
        {kFloyd,
         33,
         {floyd::kProcedure, floyd::kFloyd, floyd::kFloydVar, floyd::kFloydIJX, floyd::kVar, floyd::kLR},
         {"L", "R", "I", "J", "X"},
         {}},
        {kHoare,
         27,
         {quicksort::kProcedure, quicksort::kSort, quicksort::kSortVar, quicksort::kSortIJX},
         {kDepth, "I", "J", "X", "L", "R"},
         {}},
        {kHoareRandom,
         27,
         {quicksort::kProcedure, quicksort::kSort, quicksort::kSortVar, quicksort::kSortIJX},
         {kDepth, "I", "J", "X", "L", "R"},
         {}},
        {kNaturalMerge,
         33,
         {nm::kProcedure, nm::kVarF, nm::kVarQ, nm::kVarI},
         {"f", "i"},
         {{nm::kSplitF, nm::kMergeF},
          {nm::kPushRising, nm::kPushFalling},
          {nm::kSplitForEnd, nm::kMergeForEnd},
          {nm::kPopFalseOnly, nm::kPopFalse},
          {nm::kPopTrueOnly, nm::kPopTrue}}},
        {kLinearSelection, 12, {linear_selection::kProcedure, linear_selection::kVar}, {"i", "j", "k"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kEntries[static_cast<std::size_t>(c.entry)].id);
        Sim s;
        s.run(c.entry);
        const auto& items = s.listing().items;
        ASSERT_EQ(items.size(), c.lines);
        std::vector<int> greyed;
        for (std::size_t n = 0; n < items.size(); ++n)
            if (!items[n].enabled) greyed.push_back(static_cast<int>(n));
        EXPECT_EQ(greyed, c.greyed);
        for (auto [a, b] : c.sameText)
            EXPECT_EQ(items[static_cast<std::size_t>(a)].text, items[static_cast<std::size_t>(b)].text);
        std::vector<std::string> names;
        for (const auto& row : s.watchTable().all()) names.push_back(row.first);
        EXPECT_EQ(names, c.watch);

        for (int n = 0; n < static_cast<int>(c.lines); ++n) s.tick(n);
        s.run(c.entry);
        for (const auto& item : s.listing().items) EXPECT_FALSE(item.checked) << item.text;
        EXPECT_EQ(s.program().trace.waitsBegun, 0);
    }
}

TEST(Listing, AnEntryWithoutOneLeavesTheEarlierListingAndItsBreakpointsAlone) {
    for (int entry : {kMerge, kReverseMerge}) {
        SCOPED_TRACE(entry);
        Sim s;
        s.run(EntryIndex("selection"));
        s.tick(selection::kIf);
        s.tick(selection::kSwap);
        const auto items = s.listing().items;
        const int selected = s.selectedLine();
        const auto watch = s.watchTable().all();
        ASSERT_FALSE(items.empty());

        s.click(Command::Descending);
        s.run(entry);
        EXPECT_EQ(s.program().trace.waitsBegun, 0);
        EXPECT_TRUE(s.announced().empty());
        EXPECT_EQ(s.selectedLine(), selected);
        EXPECT_EQ(s.watchTable().all(), watch);
        ASSERT_EQ(s.listing().items.size(), items.size());
        for (std::size_t n = 0; n < items.size(); ++n) {
            EXPECT_EQ(s.listing().items[n].text, items[n].text);
            EXPECT_EQ(s.listing().items[n].enabled, items[n].enabled);
            EXPECT_EQ(s.listing().items[n].checked, items[n].checked) << "line " << n;
        }
        EXPECT_TRUE(s.sortedAndTidy());
    }
}

// Pause is enabled by the run's counter reset but stops nothing here; the
// flag it sets outlives the run.
TEST(Listing, APauseDuringARunWithoutOneStaysSetAfterIt) {
    for (int entry : {kMerge, kReverseMerge}) {
        SCOPED_TRACE(entry);
        Sim s;
        s.click(Command::Descending);
        s.at(AtCall{s.messageCalls() + 100}, Click{Command::Pause});
        s.run(entry);
        EXPECT_TRUE(s.program().trace.paused);
        EXPECT_FALSE(s.enabled(Command::Pause));
        EXPECT_EQ(s.program().trace.waitsBegun, 0);
        EXPECT_EQ(s.exchanges(), entry == kMerge ? "260" : "52");
        EXPECT_TRUE(s.sortedAndTidy());
    }
}

}  // namespace
}  // namespace varno
