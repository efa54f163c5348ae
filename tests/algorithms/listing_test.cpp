// SPDX-License-Identifier: GPL-3.0-or-later
// The listings as tables: every line a routine can stop at is one it
// announces, the entry table holds the listing each run shows, and a
// comment's words can be replaced without moving the code.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "algorithms/entries.h"
#include "algorithms/listing.h"
#include "sim/sim.h"

namespace varno {
namespace {

using sim::Sim;

// The compiler refuses an announced declaration, but not an executable line
// added with its name that the routine never announces: a breakpoint there
// would never stop. Ascending, descending and shuffled rows between them
// reach every line of every listing.
TEST(Listings, EveryLineThatCanStopIsAnnouncedAndNoOther) {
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
TEST(Listings, TheEntryTableHoldsTheListingEachRunShows) {
    for (const char* language : {"ru", "en"}) {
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

TEST(Listings, ACommentsWordsAreReplacedWithinItsBracesAndPadding) {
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

}  // namespace
}  // namespace varno
