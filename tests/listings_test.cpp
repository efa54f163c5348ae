// SPDX-License-Identifier: GPL-3.0-or-later
// The listings as tables: every line a routine can stop at is one it
// announces, and a comment's words can be replaced without moving the code.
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
