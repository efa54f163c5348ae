// SPDX-License-Identifier: GPL-3.0-or-later
// The three Shell sorts, two with the step table 17, 9, 5, 3, 1 and one with
// the gap halved from 13: their figures, and where they behave unlike the
// other routines: chains that run below index 0, a value parked in the
// temporary slot, and the halving-gap sort announcing its first line before
// the counters are reset.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "algorithms/entries.h"
#include "algorithms/shell.h"
#include "algorithms/shell_bubble.h"
#include "algorithms/shell_temp.h"
#include "board/board.h"
#include "figures.h"
#include "sim/sim.h"

namespace varno {
namespace {

using sim::AtAnnouncement;
using sim::AtWait;
using sim::Click;
using sim::Do;
using sim::Sim;
using sim::Tick;
using varno::Command;

const int kShell = EntryIndex("shell");
const int kShellTemp = EntryIndex("shell_temp");
const int kShellBubble = EntryIndex("shell_bubble");

const char* const kStepsDeclared = "const a:array[1..5]of integer = (17,9,5,3,1);";

// Announcements of a step-table run that are fixed by the table alone:
// 95 insertions (9 + 17 + 21 + 23 + 25), five steps.
Announcements ShellLines(long moves) {
    using namespace shell;
    return {{kBegin, 1},    {kForK, 5},      {kShag, 5},         {kForI, 95},    {kJ, 95},      {kWhile, 95 + moves},
            {kSwap, moves}, {kPrevJ, moves}, {kWhileEnd, moves}, {kForIEnd, 95}, {kForKEnd, 5}, {kEnd, 1}};
}

Announcements ShellTempLines(long moves) {
    using namespace shell_temp;
    return {{kBegin, 1},    {kForK, 5},           {kShag, 5},      {kForI, 95},     {kTakeOut, 95},
            {kJ, 95},       {kWhile, 95 + moves}, {kShift, moves}, {kPrevJ, moves}, {kWhileEnd, moves},
            {kPutBack, 95}, {kForIEnd, 95},       {kForKEnd, 5},   {kEnd, 1}};
}

// Four passes (N = 13, 6, 3, 1) of 13 + 20 + 23 + 25 walks and 13 + 44 +
// 100 + 325 compared pairs, whatever the data.
Announcements ShellBubbleLines(long exchanges) {
    using namespace shell_bubble;
    return {{kProcedure, 0},   {kVar, 0},      {kBegin, 1},    {kFirstN, 1},    {kWhileN, 4},       {kK, 4},
            {kForJ, 81},       {kIFromJ, 81},  {kWhileI, 482}, {kIf, 482},      {kSwap, exchanges}, {kPrevI, 482},
            {kWhileIEnd, 482}, {kForJEnd, 81}, {kHalveN, 4},   {kWhileNEnd, 4}, {kEnd, 1}};
}

std::vector<std::string> WatchNames(sim::Sim& s) {
    std::vector<std::string> names;
    for (const auto& row : s.watchTable().all()) names.push_back(row.first);
    return names;
}

std::vector<bool> Executable(sim::Sim& s) {
    std::vector<bool> out;
    for (const auto& item : s.listing().items) out.push_back(item.enabled);
    return out;
}

// The listing and watch of a step-table run, whatever the data: the lines
// before kBegin are declarations.
template <typename Line>
void StepTableListing(sim::Sim& s, std::size_t lines) {
    ASSERT_EQ(s.listing().items.size(), lines);
    EXPECT_EQ(s.listing().items[Line::kSteps].text, kStepsDeclared);
    std::vector<bool> executable(lines, true);
    for (int n = 0; n < Line::kBegin; ++n) executable[static_cast<std::size_t>(n)] = false;

    EXPECT_EQ(Executable(s), executable);
    EXPECT_EQ(WatchNames(s), (std::vector<std::string>{"a", "I", "J", "K", "shag"}));
}

// A value below index 0 reads as 0 and is not counted, so every loop test
// made with j below 0 costs one comparison instead of two.
void TestsBelowZero(sim::Sim& s, int whileLine, long expected) {
    EXPECT_EQ(2 * s.timesAnnounced(whileLine) - std::stol(s.comparisons()), expected);
}

// Own sleeps are 200 ms before every loop test (and in the temporary-slot
// sort before every take-out); glides add one 64 Hz tick a frame. On
// ascending input nothing moves in the chains, so the totals are exact.
constexpr long long kOwnSleepShellAscending = 19000;
constexpr long long kOwnSleepShellTempAscending = 38000;
constexpr long long kOwnSleepShellBubble = 96400;

// Each value's trip to the temporary slot and back to its own place.
long long RoundTripFrames() {
    long long frames = 0;
    for (int shag : {17, 9, 5, 3, 1})
        for (int i = shag; i <= 25; ++i) frames += 2 * GlideFrames(613 - (12 + 22 * i));
    return frames;
}

const FigureCase kRows[] = {
    {"Shell_Ascending",
     kShell,
     kFromStart,
     "190",
     "0",
     {{"a", "(17, 9, 5, 3, 1)"}, {"I", "25"}, {"J", "24"}, {"K", "5"}, {"shag", "1"}},
     ShellLines(0),
     [](sim::Sim& s) {
         StepTableListing<shell::Line>(s, 15);
         TestsBelowZero(s, shell::kWhile, 0);
         EXPECT_EQ(s.slept(), kOwnSleepShellAscending);
     }},
    {"Shell_Descending",
     kShell,
     kDescending,
     "246",
     "35",
     {{"a", "(17, 9, 5, 3, 1)"}, {"I", "25"}, {"K", "5"}, {"shag", "1"}},
     ShellLines(35),
     [](sim::Sim& s) {
         StepTableListing<shell::Line>(s, 15);
         TestsBelowZero(s, shell::kWhile, 14);
     }},
    {"Shell_FirstShuffle",
     kShell,
     kShuffled,
     "271",
     "48",
     {{"a", "(17, 9, 5, 3, 1)"}, {"I", "25"}, {"K", "5"}, {"shag", "1"}},
     ShellLines(48),
     [](sim::Sim& s) { StepTableListing<shell::Line>(s, 15); }},

    // Every value goes out to the temporary slot uncounted and comes back
    // counted: one exchange more per insertion than it moves.
    {"ShellTemp_Ascending",
     kShellTemp,
     kFromStart,
     "190",
     "95",
     {{"a", "(17, 9, 5, 3, 1)"}, {"I", "25"}, {"J", "24"}, {"K", "5"}, {"shag", "1"}},
     ShellTempLines(0),
     [](sim::Sim& s) {
         StepTableListing<shell_temp::Line>(s, 17);
         TestsBelowZero(s, shell_temp::kWhile, 0);
         EXPECT_EQ(s.slept(), kOwnSleepShellTempAscending);
         EXPECT_EQ(s.glideTicks(), RoundTripFrames());
     }},
    {"ShellTemp_Descending",
     kShellTemp,
     kDescending,
     "246",
     "130",
     {{"a", "(17, 9, 5, 3, 1)"}, {"I", "25"}, {"K", "5"}, {"shag", "1"}},
     ShellTempLines(35),
     [](sim::Sim& s) {
         StepTableListing<shell_temp::Line>(s, 17);
         TestsBelowZero(s, shell_temp::kWhile, 14);
     }},
    {"ShellTemp_FirstShuffle",
     kShellTemp,
     kShuffled,
     "271",
     "143",
     {{"a", "(17, 9, 5, 3, 1)"}, {"I", "25"}, {"K", "5"}, {"shag", "1"}},
     ShellTempLines(48),
     [](sim::Sim& s) { StepTableListing<shell_temp::Line>(s, 17); }},

    {"ShellBubble_Ascending",
     kShellBubble,
     kFromStart,
     "964",
     "0",
     {{"I", "0"}, {"J", "25"}, {"K", "25"}, {"N", "0"}},
     ShellBubbleLines(0),
     [](sim::Sim& s) {
         ASSERT_EQ(s.listing().items.size(), 17u);
         EXPECT_EQ(s.listing().items[shell_bubble::kIf].text, "        If M[I-1]>M[I+M-1] then");
         EXPECT_EQ(s.listing().items[shell_bubble::kSwap].text, "          Swap(M[I-1],M[I+N-1]);");
         std::vector<bool> executable(17, true);
         executable[shell_bubble::kProcedure] = executable[shell_bubble::kVar] = false;
         EXPECT_EQ(Executable(s), executable);
         EXPECT_EQ(WatchNames(s), (std::vector<std::string>{"I", "J", "K", "N"}));
         EXPECT_EQ(s.slept(), kOwnSleepShellBubble);
     }},
    {"ShellBubble_Descending",
     kShellBubble,
     kDescending,
     "964",
     "45",
     {{"I", "0"}, {"J", "25"}, {"K", "25"}, {"N", "0"}},
     ShellBubbleLines(45)},
    {"ShellBubble_FirstShuffle",
     kShellBubble,
     kShuffled,
     "964",
     "50",
     {{"I", "0"}, {"J", "25"}, {"K", "25"}, {"N", "0"}},
     ShellBubbleLines(50)},
};

INSTANTIATE_TEST_SUITE_P(Shell, Figures, ::testing::ValuesIn(kRows), FigureName);
const FigureTable kShellTable{kRows};

int WatchInt(const Sim& s, const char* name) { return std::stoi(s.watch(name).value_or("<no row>")); }

// A line each routine announces once, as its run gets under way.
int UnderWay(int entry) {
    if (entry == kShellBubble) return shell_bubble::kFirstN;
    if (entry == kShellTemp) return shell_temp::kBegin;
    return shell::kBegin;
}

// What the window shows at each stop of a run.
struct Stop {
    int line, K, I, J, N, comparisons, exchanges;
};

// Ticks `line` once the run is under way and continues from every stop,
// recording what each stop shows.
std::vector<Stop> StopsAt(Sim& s, int entry, int line) {
    std::vector<Stop> stops;
    s.atEveryWait([&] {
        const bool bubble = entry == kShellBubble;
        stops.push_back({s.selectedLine(), WatchInt(s, "K"), WatchInt(s, "I"), WatchInt(s, "J"),
                         bubble ? WatchInt(s, "N") : 0, std::stoi(s.comparisons()), std::stoi(s.exchanges())});
        s.click(Command::Continue);
        return true;
    });
    s.at(AtAnnouncement{UnderWay(entry), 1}, Tick{line});
    s.run(entry);
    return stops;
}

// The while line stops before every test of its loop, so each insertion
// stops once more than it moves values; a test below index 0 reads one slot
// only, since the board answers 0 uncounted there.
TEST(Shell, WhileLineStopsBeforeEveryTestAndTestsBelowZeroReadOnce) {
    struct Case {
        int entry, whileLine;
    } cases[] = {{kShell, shell::kWhile}, {kShellTemp, shell_temp::kWhile}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Sim s;
        s.click(Command::Descending);
        const std::vector<Stop> stops = StopsAt(s, c.entry, c.whileLine);
        EXPECT_FALSE(s.hung());
        EXPECT_TRUE(s.sortedAndTidy());
        ASSERT_EQ(stops.size(), 130u);  // 95 insertions, 35 moves
        ASSERT_EQ(stops.front().comparisons, 0);

        std::map<std::pair<int, int>, std::vector<const Stop*>> insertions;  // by (K, I)
        int belowZero = 0;
        for (std::size_t n = 0; n < stops.size(); ++n) {
            const Stop& st = stops[n];
            EXPECT_EQ(st.line, c.whileLine);
            insertions[{st.K, st.I}].push_back(&st);
            const int next = n + 1 < stops.size() ? stops[n + 1].comparisons : std::stoi(s.comparisons());
            EXPECT_EQ(next - st.comparisons, st.J < 0 ? 1 : 2) << "stop " << n << " with J " << st.J;
            if (st.J < 0) ++belowZero;
        }
        EXPECT_EQ(belowZero, 14);
        EXPECT_EQ(insertions.size(), 95u);
        for (const auto& [at, ins] : insertions) {
            const int moves = ins.back()->exchanges - ins.front()->exchanges;
            EXPECT_EQ(static_cast<int>(ins.size()), moves + 1) << "K " << at.first << " I " << at.second;
        }
    }
}

// Finish while a value sits in the temporary slot and row 0 has a gap: the
// silent rest still puts the value back, and the counters keep "???".
TEST(Shell, FinishWhileAValueIsParkedPutsItBack) {
    struct Case {
        Command preset;
        int pauseAfterLine;
        long nth;
        int stopLine;
    } cases[] = {
        {Command::Descending, shell_temp::kWhile, 1, shell_temp::kShift},
        {Command::Descending, shell_temp::kShift, 1, shell_temp::kPrevJ},
        {Command::Descending, shell_temp::kShift, 30, shell_temp::kPrevJ},
        {Command::Descending, shell_temp::kWhileEnd, 5, shell_temp::kWhile},
        {Command::Shuffle, shell_temp::kShift, 20, shell_temp::kPrevJ},
        {Command::Shuffle, shell_temp::kTakeOut, 60, shell_temp::kJ},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pause after line " << c.pauseAfterLine << " #" << c.nth);
        Sim s;
        s.click(c.preset);
        int parked = 0;
        long gaps = -1;
        int stoppedAt = -1;
        s.at(AtAnnouncement{c.pauseAfterLine, c.nth}, Click{Command::Pause});
        s.at(AtWait{1}, Do{[&] {
                 parked = s.temp();
                 const std::vector<int> row = s.row(0);
                 gaps = std::count(row.begin(), row.end(), 0);
                 stoppedAt = s.selectedLine();
             }});
        s.at(AtWait{1}, Click{Command::Finish});
        s.run(kShellTemp);

        EXPECT_EQ(stoppedAt, c.stopLine);
        EXPECT_NE(parked, 0);
        EXPECT_EQ(gaps, 1);
        EXPECT_FALSE(s.hung());
        EXPECT_EQ(s.program().trace.waitsBegun, 1);
        EXPECT_TRUE(s.sortedAndTidy());
        EXPECT_EQ(s.boardProblems(), "");
        EXPECT_EQ(s.comparisons(), "???");
        EXPECT_EQ(s.exchanges(), "???");
    }
}

// The halving gap seen through the watch at the end of every walk: K is
// 26 - N for N = 13, 6, 3, 1, and I has just fallen below 1, to 1 - N at
// the lowest.
TEST(Shell, HalvingGapWatchAtTheEndOfEveryWalk) {
    Sim s;
    s.click(Command::Shuffle);
    const std::vector<Stop> stops = StopsAt(s, kShellBubble, shell_bubble::kForJEnd);
    EXPECT_FALSE(s.hung());
    EXPECT_EQ(s.comparisons(), "964");
    ASSERT_EQ(stops.size(), 81u);

    std::vector<std::pair<int, int>> passes;  // (N, K) in the order shown
    std::map<int, int> lowestI;
    for (const Stop& st : stops) {
        if (passes.empty() || passes.back().first != st.N) passes.push_back({st.N, st.K});
        EXPECT_EQ(st.K, 26 - st.N);
        EXPECT_LE(st.I, 0);
        EXPECT_GE(st.I, 1 - st.N);
        EXPECT_EQ((st.J - st.I) % st.N, 0) << "walk from J " << st.J;
        lowestI[st.N] = std::min(lowestI[st.N], st.I);
    }
    EXPECT_EQ(passes, (std::vector<std::pair<int, int>>{{13, 13}, {6, 20}, {3, 23}, {1, 25}}));
    EXPECT_EQ(lowestI[13], -12);
    EXPECT_EQ(s.watch("N"), "0");
}

// The begin line is announced before ResetRun: a pause left from before the
// run stops there with the old counters still showing and nothing read yet.
// Whatever releases it, ResetRun then clears the pause and writes "0".
TEST(Shell, HalvingGapStopsAtBeginWhenPausedFromBefore) {
    struct Case {
        const char* name;
        Command armedBy;  // clicked between runs
        Command release;  // clicked at the stop; Start means no stop is expected to need one
        const char* comparisons;
        const char* exchanges;
        std::vector<int> announced;  // only checked when not empty
    } cases[] = {
        {"finish", Command::Pause, Command::Finish, "0", "0", {shell_bubble::kBegin}},
        {"next", Command::Pause, Command::Next, "964", "50", {}},
        {"continue", Command::Pause, Command::Continue, "964", "50", {}},
        {"next between runs", Command::Next, Command::Start, "964", "50", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sim s;
        s.click(Command::Finish);   // counters "???" outside a run
        s.click(Command::Shuffle);  // leaves counters and stepping flags alone
        s.click(c.armedBy);
        ASSERT_TRUE(s.program().trace.paused);
        std::string seenComparisons, seenExchanges;
        int seenLine = -1;
        std::vector<int> seenRow;
        s.at(AtWait{1}, Do{[&] {
                 seenComparisons = s.comparisons();
                 seenExchanges = s.exchanges();
                 seenLine = s.selectedLine();
                 seenRow = s.row(0);
             }});
        if (c.release != Command::Start) s.at(AtWait{1}, Click{c.release});
        s.run(kShellBubble);

        EXPECT_FALSE(s.hung());
        EXPECT_EQ(s.program().trace.waitsBegun, 1);
        if (c.release != Command::Start) {
            EXPECT_EQ(seenLine, shell_bubble::kBegin);

            EXPECT_EQ(seenComparisons, "???");
            EXPECT_EQ(seenExchanges, "???");
            EXPECT_EQ(seenRow, sim::kFirstShuffle);
        }
        EXPECT_EQ(s.comparisons(), c.comparisons);
        EXPECT_EQ(s.exchanges(), c.exchanges);
        if (!c.announced.empty()) {
            EXPECT_EQ(s.announced(), c.announced);
        }
        EXPECT_FALSE(s.program().trace.paused);
        EXPECT_TRUE(s.sortedAndTidy());
        EXPECT_EQ(s.boardProblems(), "");
    }
}

}  // namespace
}  // namespace varno
