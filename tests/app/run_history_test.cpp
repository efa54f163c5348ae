// SPDX-License-Identifier: GPL-3.0-or-later
// Back at a stop gives back the stop seen before it exactly as it was, and
// the run goes on from there as it did before. Runs are stepped line by line
// from their first line (every line ticked, then Next), so that stop k is
// the k-th announced line.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "algorithms/entries.h"
#include "algorithms/hoare_sort.h"
#include "app/moment.h"
#include "app/words.h"
#include "sim/sim.h"

namespace varno {
namespace {

using sim::Sim;

// What the test does at a stop: the stop's number in, a command out (none:
// leave the run waiting there).
using AtStop = std::function<std::optional<Command>(Sim&, long)>;

// Ticks every line as soon as the listing is up, so the run stops at its
// first line; at every stop `at` says what to click.
void Drive(Sim& s, int entry, const AtStop& at) {
    s.atEveryWait([&s, at] {
        const std::optional<Command> c = at(s, s.program().trace.number());
        if (c) s.click(*c);
        return c.has_value();
    });
    s.listing().onSelect = [&s](int) {
        s.listing().onSelect = {};
        for (int line = 0; line < s.program().trace.lineCount(); ++line) s.tick(line);
    };
    s.run(entry);
}

// The inputs, as the presets make them from program start.
struct Input {
    const char* name;
    std::vector<Command> presets;
};
const Input kInputs[] = {
    {"ascending", {}},
    {"descending", {Command::Descending}},
    {"first_shuffle", {Command::Shuffle}},
    {"random_3", {Command::Shuffle, Command::Shuffle, Command::Shuffle}},
};

// How many lines a run announces, and how it ends, run without stopping.
struct Plain {
    long stops;
    std::string comparisons, exchanges;
    std::vector<int> row;
};
Plain PlainRun(int entry, const Input& in) {
    Sim s;
    for (Command c : in.presets) s.click(c);
    s.run(entry);
    return {s.program().trace.number(), s.comparisons(), s.exchanges(), s.row(0)};
}

struct Case {
    int entry;
    const Input* input;
};
std::vector<Case> AllCases() {
    std::vector<Case> all;
    for (int e = 0; e < kEntryCount; ++e)
        if (RoutineFor(e))
            for (const Input& in : kInputs) all.push_back({e, &in});
    return all;
}

class BackTest : public ::testing::TestWithParam<Case> {};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(kEntries[static_cast<std::size_t>(info.param.entry)].id) + "_" + info.param.input->name;
}

// At stops 1, 2, a middle one, the last but one and the last:
// - Back then Next gives the same moment as before Back;
// - Back from stop k gives the moment a fresh run has at stop k - 1;
// - Back to the first stop (from a stop not far on) and Continue end the run
//   with its usual figures.
TEST_P(BackTest, GivesBackTheStopBeforeAndKeepsTheRunsFuture) {
    const Case c = GetParam();
    const Plain plain = PlainRun(c.entry, *c.input);
    if (plain.stops == 0) {
        // A run without a listing never stops, and Back never lights up.
        Sim s;
        for (Command p : c.input->presets) s.click(p);
        bool everOn = false;
        s.at(sim::AtCall{1}, sim::Do{[&] { everOn = everOn || s.enabled(Command::Back); }});
        s.run(c.entry);
        EXPECT_FALSE(everOn);
        EXPECT_FALSE(s.enabled(Command::Back));
        return;
    }
    std::vector<long> stops{1, 2, plain.stops / 2, plain.stops - 1, plain.stops};
    for (const long k : stops) {
        if (k < 1) continue;
        SCOPED_TRACE("stop " + std::to_string(k) + " of " + std::to_string(plain.stops));

        // The moment a fresh run has at stop k - 1 (when there is one).
        std::string fresh;
        if (k > 1) {
            Sim s;
            for (Command p : c.input->presets) s.click(p);
            Drive(s, c.entry, [&](Sim& sim, long n) -> std::optional<Command> {
                if (n < k - 1) return Command::Next;
                fresh = sim.describe();
                return Command::Finish;
            });
            ASSERT_FALSE(fresh.empty());
        }

        Sim s;
        for (Command p : c.input->presets) s.click(p);
        std::string before, after, back;
        int visit = 0;
        const long walkFrom = std::min<long>(k, 20);
        bool walking = false;
        Drive(s, c.entry, [&](Sim& sim, long n) -> std::optional<Command> {
            if (walking) {
                if (sim.enabled(Command::Back)) return Command::Back;
                // At the first stop: no more breakpoints, and on to the end.
                EXPECT_EQ(n, 1);
                for (int line = 0; line < sim.program().trace.lineCount(); ++line) sim.tick(line, false);
                return Command::Continue;
            }
            if (visit == 0 && n < k) return Command::Next;
            if (visit == 0 && n == k) {
                ++visit;
                before = sim.describe();
                if (k == 1) {
                    // Nowhere to go back to: Back is off and does nothing.
                    EXPECT_FALSE(sim.enabled(Command::Back));
                    sim.click(Command::Back);
                    after = sim.describe();
                    walking = true;
                    return Command::Next;
                }
                EXPECT_TRUE(sim.enabled(Command::Back));
                return Command::Back;
            }
            if (n == k - 1 && visit == 1) {
                ++visit;
                back = sim.describe();
                return Command::Next;
            }
            if (n == k && visit == 2) {
                ++visit;
                after = sim.describe();
                // Walk back from a stop not far on: each Back replays the run.
                if (k > walkFrom) return Command::Finish;
                walking = true;
                return Command::Back;
            }
            ADD_FAILURE() << "stop " << n << " at visit " << visit;
            return Command::Finish;
        });
        EXPECT_FALSE(s.hung());
        EXPECT_EQ(after, before) << "Back then Next";
        if (k > 1) {
            EXPECT_EQ(back, fresh) << "Back from stop k against a fresh run at k - 1";
        }
        if (walking) {
            EXPECT_EQ(s.comparisons(), plain.comparisons);
            EXPECT_EQ(s.exchanges(), plain.exchanges);
            EXPECT_EQ(s.row(0), plain.row);
            EXPECT_TRUE(s.sortedAndTidy());
        }
        EXPECT_EQ(s.boardProblems(), "");
        EXPECT_FALSE(s.enabled(Command::Back)) << "at rest";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEntry, BackTest, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace varno

namespace varno {
namespace {

// A stop reached by running into a breakpoint keeps the lights as the run
// found them there, faded by the run's own pauses, and stays a breakpoint
// stop: a replay alone would light them as a stepped run does.
TEST(Back, ABreakpointStopComesBackWithItsLightsAsTheRunFoundThem) {
    const int hoare = EntryIndex("hoare");
    // "    If I<=J then begin": the pivot, lit for a thousand fade beats, has
    // faded in the scans' pauses before it.
    Sim s;
    s.click(Command::Shuffle);
    s.at(sim::AtCall{1}, sim::Tick{quicksort::kIf});
    // Each stop as the run arrives there, before the wait processes a
    // message (a fade beat that fell due in the pause before lands then).
    std::vector<std::string> arrivals;
    const auto stopped = s.program().trace.stopped;
    s.program().trace.stopped = [&] {
        stopped();
        arrivals.push_back(s.describe());
    };
    std::string arrived, back;
    long firstStop = 0;
    int visit = 0;
    s.atEveryWait([&] {
        ++visit;
        if (visit < 3) {
            // On at once: the lights fade in the run's pauses meanwhile.
            s.click(Command::Continue);
        } else if (visit == 3) {
            arrived = arrivals.back();
            firstStop = s.program().trace.number();
            // The user waits here a while (the lights go on fading), then
            // runs on to the next stop.
            s.at(sim::AtTime{s.nowMs() + 300}, sim::Click{Command::Continue});
        } else if (visit == 4) {
            s.click(Command::Back);
        } else {
            EXPECT_EQ(s.program().trace.number(), firstStop);
            back = arrivals.back();
            s.click(Command::Finish);
            return false;
        }
        return true;
    });
    s.run(hoare);
    EXPECT_EQ(back, arrived);
    EXPECT_NE(arrived.find("paused 0"), std::string::npos) << "a breakpoint stop";

    // Stepped to the same line, the lights have not faded at all.
    Sim stepped;
    stepped.click(Command::Shuffle);
    std::string there;
    Drive(stepped, hoare, [&](Sim& sim, long n) -> std::optional<Command> {
        if (n < firstStop) return Command::Next;
        there = sim.describe();
        return Command::Finish;
    });
    EXPECT_NE(there.substr(0, there.find("comparisons")), arrived.substr(0, arrived.find("comparisons")));
}

// What a fresh stepped run shows at stop n, its lines ticked as Drive ticks
// them; "" when the run never gets there.
std::string SteppedTo(int entry, const StartingWords& words, long n) {
    Sim s;
    PlaceStartingWords(s.program(), words);
    std::string there;
    Drive(s, entry, [&](Sim& sim, long at) -> std::optional<Command> {
        if (at < n) return Command::Next;
        there = sim.describe();
        return Command::Finish;
    });
    return there;
}

// Every line of the entry's listing that can be stopped at, counted from 1.
std::vector<int> AllStoppable(int entry) {
    std::vector<int> lines;
    const auto listing = ListingFor(entry);
    for (std::size_t n = 0; n < listing.size(); ++n)
        if (listing[n].executable) lines.push_back(static_cast<int>(n) + 1);
    return lines;
}

// A link's stop N is the run at its N-th announced line, as a stepped run
// shows it; Next goes on to N + 1 and Back to N - 1, down to the first line.
TEST(Links, AStopOpensAsTheSteppedRunShowsItAndStepsBothWays) {
    struct Case {
        const char* entry;
        const char* input;
        long stop;
    };
    const Case cases[] = {
        {"bubble", "desc", 4},      {"insertion", "random", 40},      {"hoare_random", "random:3", 100},
        {"shell_temp", "asc", 17},  {"natural_merge", "random", 500}, {"linear_selection", "desc", 4},
        {"floyd", "random:2", 250}, {"shaker", "desc", 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + c.input + " stop " + std::to_string(c.stop));
        const int entry = EntryIndex(c.entry);
        const StartingWords words{*ParseStartingRow(c.input).value, std::nullopt};
        const Moment m{entry, words, c.stop, AllStoppable(entry)};
        ASSERT_EQ(StopProblem(m), "");
        ASSERT_EQ(TicksProblem(m), "");

        Sim s;
        PlaceStartingWords(s.program(), words);
        s.choose(entry);
        std::vector<std::string> seen;
        s.atEveryWait([&] {
            seen.push_back(std::to_string(s.program().trace.number()) + "\n" + s.describe());
            if (seen.size() == 1) s.click(Command::Next);
            else if (s.enabled(Command::Back) && seen.size() < 5) s.click(Command::Back);
            else {
                s.click(Command::Finish);
                return false;
            }
            return true;
        });
        OpenAt(s.program(), m);
        ASSERT_EQ(seen.size(), 5u);
        const long n = c.stop;
        EXPECT_EQ(seen[0], std::to_string(n) + "\n" + SteppedTo(entry, words, n));
        EXPECT_EQ(seen[1], std::to_string(n + 1) + "\n" + SteppedTo(entry, words, n + 1));
        EXPECT_EQ(seen[2], seen[0]) << "Back from N + 1";
        EXPECT_EQ(seen[3], std::to_string(n - 1) + "\n" + SteppedTo(entry, words, n - 1));
        EXPECT_EQ(seen[4], std::to_string(n - 2) + "\n" + SteppedTo(entry, words, n - 2));
        EXPECT_TRUE(s.sortedAndTidy());
    }
}

TEST(Links, BackFromALinkedStopWalksDownToTheFirstLineAndNoFurther) {
    const int entry = EntryIndex("insertion");
    const StartingWords words{*ParseStartingRow("desc").value, std::nullopt};
    Sim s;
    PlaceStartingWords(s.program(), words);
    s.choose(entry);
    std::vector<long> stops;
    s.atEveryWait([&] {
        stops.push_back(s.program().trace.number());
        if (s.enabled(Command::Back)) {
            s.click(Command::Back);
            return true;
        }
        s.click(Command::Finish);
        return false;
    });
    OpenAt(s.program(), {entry, words, 6, {}});
    EXPECT_EQ(stops, (std::vector<long>{6, 5, 4, 3, 2, 1}));
}

TEST(Links, WordsThatNameNoMomentAreRefusedInOneLine) {
    for (const char* stop : {"0", "-1", "abc", "", "3.5", "99999999999999999999", "10000001"}) {
        SCOPED_TRACE(stop);
        const Parsed<long> p = ParseStop(stop);
        EXPECT_FALSE(p.value);
        EXPECT_FALSE(p.error.empty());
        EXPECT_EQ(p.error.find('\n'), std::string::npos);
    }
    EXPECT_EQ(*ParseStop("1").value, 1);

    const int bubble = EntryIndex("bubble");
    const StartingWords desc{*ParseStartingRow("desc").value, std::nullopt};
    const long stops = StopsOfRun(bubble, desc);
    EXPECT_GT(stops, 100);
    EXPECT_EQ(StopProblem({bubble, desc, stops, {}}), "");
    EXPECT_EQ(StopProblem({bubble, desc, stops + 1, {}}),
              "stop: " + std::to_string(stops + 1) + " is past the end of the run of bubble from desc, which has " +
                  std::to_string(stops) + " stops");
    EXPECT_NE(StopProblem({EntryIndex("merge"), desc, 1, {}}).find("which has 0 stops"), std::string::npos);
    EXPECT_EQ(StopProblem({-1, desc, 1, {}}), "stop: needs an entry");

    // Bubble's lines 1 to 3 are declarations; it has 16.
    EXPECT_EQ(TicksProblem({bubble, desc, 1, {4, 16}}), "");
    for (int line : {1, 3, 17, 0}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(TicksProblem({bubble, desc, 1, {4, line}}),
                  "bp: line " + std::to_string(line) + " is not a line a run of bubble can stop at");
    }
    for (const char* lines : {"", "4,", "a", "0", "4;5"}) EXPECT_FALSE(ParseLines(lines).value) << lines;
    EXPECT_EQ(*ParseLines("4,16").value, (std::vector<int>{4, 16}));
    for (const char* seed : {"", "-1", "4294967296", "x"}) EXPECT_FALSE(ParseSeed(seed).value) << seed;
    EXPECT_EQ(*ParseSeed("4294967295").value, 4294967295u);
}

// The words of where the program is name the run and, at a stop, the stop
// and the ticked lines; they open that moment again, the generator's state
// included where the row's words would not give it back.
TEST(Links, TheWordsOfAMomentOpenItAgain) {
    const int entry = EntryIndex("hoare_random");
    Sim s;
    EXPECT_EQ(MomentQuery(s.program()), "");
    s.click(Command::Shuffle);
    s.click(Command::Shuffle);
    s.run(entry);  // the first run: the generator moves on
    EXPECT_EQ(MomentQuery(s.program()), "entry=hoare_random&input=random:2");
    s.click(Command::Shuffle);
    std::string query, there;
    s.atEveryWait([&] {
        if (s.program().trace.number() < 30) {
            s.click(Command::Next);
            return true;
        }
        query = MomentQuery(s.program());
        there = s.describe();
        s.click(Command::Finish);
        return false;
    });
    s.at(sim::AtCall{1}, sim::Click{Command::Pause});
    s.listing().onSelect = [&](int) {
        s.listing().onSelect = {};
        s.tick(quicksort::kWhileI);
    };
    s.run(entry);
    ASSERT_FALSE(query.empty());
    // Not the third shuffle from the start: the run moved the generator.
    const std::string seed = std::to_string(s.program().history.start->words.seed.value_or(0));
    const std::string input = Words(s.program().history.start->words.row);
    // The address counts the lines from 1.
    EXPECT_EQ(query, "entry=hoare_random&input=" + input + "&seed=" + seed +
                         "&stop=30&bp=" + std::to_string(quicksort::kWhileI + 1));

    EXPECT_NE(input.find(','), std::string::npos) << "the row as values";

    Sim again;
    const StartingWords words{*ParseStartingRow(input).value, *ParseSeed(seed).value};
    PlaceStartingWords(again.program(), words);
    again.choose(entry);
    std::string opened;
    again.atEveryWait([&] {
        opened = again.describe();
        again.click(Command::Finish);
        return false;
    });
    OpenAt(again.program(), {entry, words, 30, *ParseLines("10").value});
    // The same moment, but that this one was stepped from a Pause (its stops
    // before came as they came) and that one opened at it.
    EXPECT_EQ(opened, there);
}

}  // namespace
}  // namespace varno
