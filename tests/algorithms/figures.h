// SPDX-License-Identifier: GPL-3.0-or-later
// One table of figures for every list entry: start from program start, click
// the presets listed, run the entry fully animated, and compare what the
// window shows at the end.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "algorithms/entries.h"
#include "sim/sim.h"

namespace varno {

// Lines of a listing with the times each is announced in a run.
using Announcements = std::vector<std::pair<int, long>>;

struct FigureCase {
    std::string name;              // test name suffix
    int entry;                     // list index
    std::vector<Command> presets;  // clicked before the run, in order
    std::string comparisons;       // counter texts at the end ("" when `more` checks it)
    std::string exchanges;
    std::vector<std::pair<std::string, std::string>> watch;  // rows that must end with these texts
    Announcements announcements;                             // line -> times announced in the run
    std::function<void(sim::Sim&)> more = {};                // checks of the entry's own
};

inline const std::vector<Command> kFromStart{};
inline const std::vector<Command> kDescending{Command::Descending};
inline const std::vector<Command> kShuffled{Command::Shuffle};

class Figures : public ::testing::TestWithParam<FigureCase> {};

inline std::string FigureName(const ::testing::TestParamInfo<FigureCase>& info) { return info.param.name; }

inline void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }

inline void ExpectAnnouncements(sim::Sim& s, const Announcements& lines) {
    for (const auto& [line, times] : lines) EXPECT_EQ(s.timesAnnounced(line), times) << "line " << line;
}

// Pairs of positions that are out of order: the exchanges any sort of
// neighbour exchanges makes.
inline long Inversions(const std::vector<int>& row) {
    long n = 0;
    for (std::size_t a = 0; a < row.size(); ++a)
        for (std::size_t b = a + 1; b < row.size(); ++b)
            if (row[a] > row[b]) ++n;
    return n;
}

// What the entries without a listing end with: the (here still empty)
// listing and watch left alone, nothing announced.
inline void NoTrace(sim::Sim& s) {
    EXPECT_TRUE(s.listing().items.empty());
    EXPECT_EQ(s.selectedLine(), -1);
    EXPECT_TRUE(s.announced().empty());
    EXPECT_EQ(s.watchTable().rows(), 0);
}

// Every table of figures linked in, for the browser tests' tables
// (tests/web/tables.cpp), which hold the page to the same figures.
inline std::vector<const FigureCase*>& AllFigureCases() {
    static std::vector<const FigureCase*> all;
    return all;
}
struct FigureTable {
    template <std::size_t N>
    explicit FigureTable(const FigureCase (&cases)[N]) {
        for (const FigureCase& c : cases) AllFigureCases().push_back(&c);
    }
};

}  // namespace varno
