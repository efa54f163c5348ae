// SPDX-License-Identifier: GPL-3.0-or-later
// The shaker: its figures, and the pair it keeps lit on the way down.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "algorithms/entries.h"
#include "algorithms/shaker.h"
#include "figures.h"
#include "sim/sim.h"

namespace varno {
namespace {

using sim::Sim;
using varno::Command;

const int kShaker = EntryIndex("shaker");
sim::AtCall OnceTheListingExists(Sim& s) { return sim::AtCall{s.messageCalls() + 1}; }

// Descending input: pass k compares 25 - 2k pairs up and 24 - 2k down, every
// comparison exchanges, and the last pass (k = 12) goes down without a pair.
Announcements ShakerDescendingLines() {
    using namespace shaker;
    return {{kBegin, 1},       {kFirstK, 1},       {kRepeat, 1},        {kNoSwapsYet, 13},
            {kUpFor, 169},     {kUpIf, 169},       {kUpSwap, 169},      {kUpSwapMade, 169},
            {kUpIfEnd, 169},   {kUpForEnd, 169},   {kIfSwapped, 13},    {kNoSwapsDownYet, 13},
            {kDownFor, 156},   {kDownIf, 156},     {kDownSwap, 156},    {kDownSwapMade, 156},
            {kDownIfEnd, 156}, {kDownForEnd, 156}, {kIfSwappedEnd, 13}, {kNextK, 13},
            {kUntil, 13},      {kEnd, 1}};
}

// Ascending input: one pass up without an exchange, and none down.
Announcements ShakerAscendingLines() {
    using namespace shaker;
    return {{kBegin, 1},        {kFirstK, 1},         {kRepeat, 1},  {kNoSwapsYet, 1},
            {kUpFor, 25},       {kUpIf, 25},          {kUpSwap, 0},  {kUpForEnd, 25},
            {kIfSwapped, 1},    {kNoSwapsDownYet, 0}, {kDownFor, 0}, {kDownSwapMade, 0},
            {kIfSwappedEnd, 0}, {kNextK, 1},          {kUntil, 1},   {kEnd, 1}};
}

void ShakerOnTheFirstShuffle(sim::Sim& s) {
    using namespace shaker;
    const long exchanged = Inversions(sim::kFirstShuffle);
    EXPECT_EQ(s.exchanges(), std::to_string(exchanged));
    EXPECT_EQ(s.comparisons(), std::to_string(2 * (s.timesAnnounced(kUpIf) + s.timesAnnounced(kDownIf))));
    EXPECT_EQ(s.timesAnnounced(kUpSwap) + s.timesAnnounced(kDownSwap), exchanged);
    const long passes = s.timesAnnounced(kNextK);
    EXPECT_EQ(s.watch("k"), std::to_string(passes));
    // Every pass but the last exchanged on the way down, so went down; the
    // last went down only if its way up exchanged.
    EXPECT_GE(s.timesAnnounced(kNoSwapsDownYet), passes - 1);
    EXPECT_LE(s.timesAnnounced(kNoSwapsDownYet), passes);
    ExpectAnnouncements(s, {{kRepeat, 1},
                            {kNoSwapsYet, passes},
                            {kIfSwapped, passes},
                            {kUntil, passes},
                            {kNoSwapsDownYet, s.timesAnnounced(kIfSwappedEnd)},
                            {kEnd, 1}});
}

const FigureCase kRows[] = {
    {"Shaker_Ascending",
     EntryIndex("shaker"),
     kFromStart,
     "50",
     "0",
     {{"i", "24"}, {"e", "true"}, {"k", "1"}},
     ShakerAscendingLines()},
    {"Shaker_Descending",
     EntryIndex("shaker"),
     kDescending,
     "650",
     "325",
     {{"i", "12"}, {"e", "true"}, {"k", "13"}},
     ShakerDescendingLines()},
    {"Shaker_FirstShuffle", EntryIndex("shaker"), kShuffled, "", "", {{"e", "true"}}, {}, ShakerOnTheFirstShuffle},
};

INSTANTIATE_TEST_SUITE_P(Shaker, Figures, ::testing::ValuesIn(kRows), FigureName);
const FigureTable kShakerTable{kRows};

std::vector<int> YellowInRowZero(Sim& s) {
    std::vector<int> out;
    for (int i = 0; i < 26; ++i)
        if (s.colourOf(0, i) == Colour::Yellow) out.push_back(i);
    return out;
}

TEST(Shaker, TheWayDownKeepsAnExchangedPairLitOverItsLastLines) {
    // Lit pair (i, i+1) per line of both halves, seen in step mode so that
    // the fade tick stands still and only the routine lights and dims.
    using namespace shaker;
    const std::map<int, bool> lit = {{kUpFor, false},       {kUpIf, true},      {kUpSwap, true},
                                     {kUpSwapMade, false},  {kUpIfEnd, false},  {kUpForEnd, false},
                                     {kDownFor, false},     {kDownIf, true},    {kDownSwap, true},
                                     {kDownSwapMade, true}, {kDownIfEnd, true}, {kDownForEnd, false}};
    for (Command preset : {Command::Descending, Command::Shuffle}) {
        Sim s;
        s.click(preset);
        s.at(OnceTheListingExists(s), sim::Click{Command::Pause});
        std::map<int, long> stops;
        s.atEveryWait([&] {
            const int line = s.selectedLine();
            if (auto want = lit.find(line); want != lit.end()) {
                ++stops[line];
                const int i = std::stoi(s.watch("i").value_or("-1"));
                const std::vector<int> pair = want->second ? std::vector<int>{i, i + 1} : std::vector<int>{};
                EXPECT_EQ(YellowInRowZero(s), pair) << "line " << line << ", i " << i;
            }
            s.click(Command::Next);
            return true;
        });
        s.run(kShaker);
        EXPECT_FALSE(s.hung());
        EXPECT_TRUE(s.sortedAndTidy());
        for (const auto& [line, _] : lit) EXPECT_GT(stops[line], 0) << "never stopped at line " << line;
        EXPECT_EQ(stops[kDownSwapMade], s.timesAnnounced(kDownSwapMade));
    }
}

}  // namespace
}  // namespace varno
