// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures.h"

#include "algorithms/entries.h"
#include "algorithms/selection.h"
#include "text/catalogue.h"

namespace varno {
namespace {

using varno::Command;

TEST_P(Figures, AnimatedRunEndsWithTheseFigures) {
    const FigureCase& f = GetParam();
    sim::Sim s;
    for (Command b : f.presets) s.click(b);
    ASSERT_NE(RoutineFor(f.entry), nullptr) << "entry " << f.entry << " has no routine";
    s.run(f.entry);

    EXPECT_FALSE(s.hung());
    if (!f.comparisons.empty()) {
        EXPECT_EQ(s.comparisons(), f.comparisons);
    }
    if (!f.exchanges.empty()) {
        EXPECT_EQ(s.exchanges(), f.exchanges);
    }
    EXPECT_TRUE(s.sortedAndTidy());
    EXPECT_EQ(s.boardProblems(), "");
    for (const auto& [name, text] : f.watch) EXPECT_EQ(s.watch(name).value_or("<no row>"), text) << "watch " << name;
    for (const auto& [line, times] : f.announcements) EXPECT_EQ(s.timesAnnounced(line), times) << "line " << line;
    for (Command b : {Command::Shuffle, Command::Ascending, Command::Descending, Command::Start})
        EXPECT_TRUE(s.enabled(b));
    EXPECT_FALSE(s.enabled(Command::Finish));
    EXPECT_EQ(s.program().trace.waitsBegun, 0);
    if (f.more) f.more(s);
}

// The language changes the words only: the same run in English ends with
// the same counters, the same variables' values and the same stops.
TEST_P(Figures, TheSameRunInEnglishEndsTheSame) {
    const FigureCase& f = GetParam();
    sim::Sim ru, en({}, Catalogue::For("en"));
    for (sim::Sim* s : {&ru, &en}) {
        for (Command b : f.presets) s->click(b);
        s->run(f.entry);
    }
    EXPECT_EQ(en.comparisons(), ru.comparisons());
    EXPECT_EQ(en.exchanges(), ru.exchanges());
    EXPECT_EQ(en.listing().log, ru.listing().log);
    const auto& enRows = en.watchTable().all();
    const auto& ruRows = ru.watchTable().all();
    ASSERT_EQ(enRows.size(), ruRows.size());
    for (std::size_t row = 0; row < ruRows.size(); ++row)
        EXPECT_EQ(enRows[row].second, ruRows[row].second) << ruRows[row].first;
    // The listing's code is the same; a commented line's comment is English.
    ASSERT_EQ(en.listing().items.size(), ru.listing().items.size());
    for (std::size_t line = 0; line < ru.listing().items.size(); ++line) {
        const std::string& r = ru.listing().items[line].text;
        const std::string& e = en.listing().items[line].text;
        const std::size_t brace = r.find('{');
        EXPECT_EQ(e.substr(0, brace), r.substr(0, brace)) << line;
    }
}

// Stepping is the same in English: one script of Pause, Next, a breakpoint,
// Continue and Finish stops at the same lines with the same counters and
// values in both languages.
TEST(Stepping, TheSameScriptStopsAlikeInEnglish) {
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

// Announcements every selection run makes whatever the data, with kKFromI
// once per value that takes the candidate's place.
std::vector<std::pair<int, long>> SelectionLines(long takes) {
    using namespace selection;
    return {{kBegin, 1},      {kForJ, 25},     {kKFromJ, 25}, {kForI, 325},   {kIf, 325},
            {kKFromI, takes}, {kForIEnd, 325}, {kSwap, 25},   {kForJEnd, 25}, {kEnd, 1}};
}

const FigureCase kSelection[] = {
    {"Selection_Ascending",
     EntryIndex("selection"),
     kFromStart,
     "650",
     "0",
     {{"i", "25"}, {"j", "24"}, {"k", "24"}},
     SelectionLines(0)},
    {"Selection_Descending",
     EntryIndex("selection"),
     kDescending,
     "650",
     "13",
     {{"i", "25"}, {"j", "24"}, {"k", "24"}},
     SelectionLines(169)},
    {"Selection_FirstShuffle",
     EntryIndex("selection"),
     kShuffled,
     "650",
     "",
     {{"j", "24"}},
     {},
     [](sim::Sim& s) {
         // One exchange per pass whose smallest value was not already in place.
         std::vector<int> row = sim::kFirstShuffle;
         int moved = 0;
         for (int j = 0; j < 25; ++j) {
             int k = j;
             for (int i = j + 1; i < 26; ++i)
                 if (row[k] > row[i]) k = i;
             if (k != j) {
                 std::swap(row[j], row[k]);
                 ++moved;
             }
         }
         EXPECT_EQ(s.exchanges(), std::to_string(moved));
     }},
};

INSTANTIATE_TEST_SUITE_P(Selection, Figures, ::testing::ValuesIn(kSelection), FigureName);
const FigureTable kSelectionTable{kSelection};

}  // namespace
}  // namespace varno
