// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the three Shell sorts: two with the step table 17, 9, 5, 3, 1
// and one with the gap halved from 13.
#include <string>

#include "algorithms/shell.h"
#include "algorithms/shell_bubble.h"
#include "algorithms/shell_temp.h"
#include "board/board.h"
#include "figures.h"

namespace varno {
namespace {

const int kShell = EntryIndex("shell");
const int kShellTemp = EntryIndex("shell_temp");
const int kShellBubble = EntryIndex("shell_bubble");

const char* const kStepsDeclared = "const a:array[1..5]of integer = (17,9,5,3,1);";

// Announcements of a step-table run that are fixed by the table alone:
// 95 insertions (9 + 17 + 21 + 23 + 25), five steps.
std::vector<std::pair<int, long>> ShellLines(long moves) {
    using namespace shell;
    return {{kBegin, 1},    {kForK, 5},      {kShag, 5},         {kForI, 95},    {kJ, 95},      {kWhile, 95 + moves},
            {kSwap, moves}, {kPrevJ, moves}, {kWhileEnd, moves}, {kForIEnd, 95}, {kForKEnd, 5}, {kEnd, 1}};
}

std::vector<std::pair<int, long>> ShellTempLines(long moves) {
    using namespace shell_temp;
    return {{kBegin, 1},    {kForK, 5},           {kShag, 5},      {kForI, 95},     {kTakeOut, 95},
            {kJ, 95},       {kWhile, 95 + moves}, {kShift, moves}, {kPrevJ, moves}, {kWhileEnd, moves},
            {kPutBack, 95}, {kForIEnd, 95},       {kForKEnd, 5},   {kEnd, 1}};
}

// Four passes (N = 13, 6, 3, 1) of 13 + 20 + 23 + 25 walks and 13 + 44 +
// 100 + 325 compared pairs, whatever the data.
std::vector<std::pair<int, long>> ShellBubbleLines(long exchanges) {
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

}  // namespace
}  // namespace varno
