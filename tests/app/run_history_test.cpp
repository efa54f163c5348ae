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

using sim::Drive;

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

class GoingBack : public ::testing::TestWithParam<Case> {};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(kEntries[static_cast<std::size_t>(info.param.entry)].id) + "_" + info.param.input->name;
}

// At stops 1, 2, a middle one, the last but one and the last:
// - Back then Next gives the same moment as before Back;
// - Back from stop k gives the moment a fresh run has at stop k - 1;
// - Back to the first stop (from a stop not far on) and Continue end the run
//   with its usual figures.
TEST_P(GoingBack, GivesBackTheStopBeforeAndKeepsTheRunsFuture) {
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

INSTANTIATE_TEST_SUITE_P(RunHistory, GoingBack, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace varno

namespace varno {
namespace {

// A stop reached by running into a breakpoint keeps the lights as the run
// found them there, faded by the run's own pauses, and stays a breakpoint
// stop: a replay alone would light them as a stepped run does.
TEST(RunHistory, ABreakpointStopComesBackWithItsLightsAsTheRunFoundThem) {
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

}  // namespace
}  // namespace varno
