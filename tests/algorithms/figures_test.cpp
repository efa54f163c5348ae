// SPDX-License-Identifier: GPL-3.0-or-later
// What every row of the figure tables is held to; the rows are in the tests
// of their routines.
#include "figures.h"

#include "algorithms/entries.h"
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
    ExpectAnnouncements(s, f.announcements);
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

}  // namespace
}  // namespace varno
