// SPDX-License-Identifier: GPL-3.0-or-later
// Stepping through a run with real input: every stop against the
// simulation, clicks inside pauses and glides, clicks held together, and a
// close request at a stop.
#include <QStyleHints>

#include "algorithms/insertion.h"
#include "x11/harness.h"

namespace varno::x11test {
namespace {

// The simulation's stops for the same script: at each stop, the actions
// done there.
std::vector<Stop> SimulatedStops(Command preset, const std::vector<std::vector<sim::Action>>& atStops) {
    sim::Sim sim;
    sim.click(preset);
    sim.click(Command::Pause);
    std::vector<Stop> stops;
    std::size_t k = 0;
    sim.atEveryWait([&] {
        Stop st{sim.selectedLine(), sim.comparisons(), sim.exchanges(), sim.watchTable().all()};
        stops.push_back(st);
        for (const sim::Action& a : atStops[k]) sim.perform(a);
        return ++k < atStops.size();
    });
    sim.run(kInsertion);
    return stops;
}

TEST_F(RealInput, StepsThroughARunAtEveryStop) {
    using sim::Click;
    const std::vector<Stop> expected =
        SimulatedStops(Command::Descending, {{sim::Tick{insertion::kSwap}, Click{Command::Next}},
                                             {Click{Command::Next}},
                                             {Click{Command::Next}},
                                             {Click{Command::Continue}},
                                             {Click{Command::Continue}},
                                             {Click{Command::Finish}}});
    std::vector<Stop> seen;
    std::vector<int> rowAtEnd;
    std::string counters;
    act([&](User& u) {
        auto stopped = [&](const std::string& after) {
            const long waits = u.see().waitsBegun;
            return [&u, waits, after, &seen] {
                if (auto st = u.stopAfter(waits, "a stop after " + after)) {
                    seen.push_back(*st);
                    return true;
                }
                return false;
            };
        };
        if (!u.click("descending") || !u.until([](const Snapshot& s) { return s.row.front() == 26; }, "row descending"))
            return;
        if (!u.click("pause") || !u.until([](const Snapshot& s) { return !s.enabled.at("pause"); }, "Pause taken"))
            return;
        if (!u.choose(kInsertion)) return;
        auto first = stopped("Start");
        if (!u.click("start") || !first()) return;
        if (!u.tick(insertion::kSwap) ||
            !u.until(
                [](const Snapshot& s) { return s.checked.size() > insertion::kSwap && s.checked[insertion::kSwap]; },
                "the swap line ticked at the stop"))
            return;
        for (const char* b : {"next", "next", "next", "continue", "continue"}) {
            auto next = stopped(b);
            if (!u.click(b) || !next()) return;
        }
        if (!u.click("finish") || !u.until([](const Snapshot& s) { return !s.busy; }, "the run ends after Finish"))
            return;
        rowAtEnd = u.see().row;
        counters = u.see().stop.comparisons + " " + u.see().stop.exchanges;
    });
    ASSERT_FALSE(user->failed()) << user->failure() << "\nstops so far: " << Describe(seen);
    // The simulation's last stop is where Finish was clicked.
    EXPECT_EQ(Describe(seen), Describe(expected));
    EXPECT_EQ(counters, "??? ???");
    EXPECT_TRUE(Sorted(rowAtEnd));
    EXPECT_EQ(user->see().releasesInPause, 0) << "a click was acted on inside a pause";
}

// Back is a key in the window: Shift+F8 at a stop gives back the stop seen
// before it, again and again, and F8 (Next) steps on to the same stops.
TEST_F(RealInput, TheBackKeyReturnsToTheStopsSeenBefore) {
    std::vector<Stop> forward, back, again;
    act([&](User& u) {
        auto stopAfter = [&u](const char* what, auto&& press) -> std::optional<Stop> {
            const long waits = u.see().waitsBegun;
            if (!press()) return {};
            return u.stopAfter(waits, std::string("a stop after ") + what);
        };
        if (!u.click("descending") || !u.until([](const Snapshot& s) { return s.row.front() == 26; }, "row descending"))
            return;
        if (!u.click("pause") || !u.until([](const Snapshot& s) { return !s.enabled.at("pause"); }, "Pause taken"))
            return;
        if (!u.choose(kInsertion)) return;
        auto first = stopAfter("Start", [&] { return u.click("start"); });
        if (!first) return;
        forward.push_back(*first);
        if (u.see().enabled.at("back")) u.fail("Back on at the first stop");
        // Insertion's first line comes before its run resets the stepping:
        // a breakpoint stops it once more, and Next steps from there.
        if (!u.tick(insertion::kSwap) ||
            !u.until(
                [](const Snapshot& s) { return s.checked.size() > insertion::kSwap && s.checked[insertion::kSwap]; },
                "the swap line ticked at the stop"))
            return;
        for (int n = 0; n < 3; ++n) {
            auto st = stopAfter("next", [&] { return u.click("next"); });
            if (!st) return;
            forward.push_back(*st);
        }
        for (int n = 0; n < 3; ++n) {
            if (!u.until([](const Snapshot& s) { return s.enabled.at("back"); }, "Back on at a later stop")) return;
            auto st = stopAfter("shift+F8", [&] { return u.key("shift+F8"); });
            if (!st) return;
            back.push_back(*st);
        }
        if (!u.until([](const Snapshot& s) { return !s.enabled.at("back"); }, "Back off at the first stop")) return;
        auto st = stopAfter("F8", [&] { return u.key("F8"); });
        if (!st) return;
        again.push_back(*st);
        if (!u.click("finish") || !u.until([](const Snapshot& s) { return !s.busy; }, "the run ends after Finish"))
            return;
    });
    ASSERT_FALSE(user->failed()) << user->failure();
    ASSERT_EQ(forward.size(), 4u);
    EXPECT_EQ(Describe(back), Describe({forward[2], forward[1], forward[0]}));
    EXPECT_EQ(Describe(again), Describe({forward[1]}));
    EXPECT_TRUE(Sorted(user->see().row));
}

TEST_F(RealInput, PauseClickedTogetherWithStartThenNextAtEveryStop) {
    // The run as it shows itself at each of its lines: every line ticked
    // at the first stop, and Continue at each (Next would not do: the run
    // resets its stepping once it has announced its first line).
    std::vector<sim::Action> tickAll;
    for (int line = 0; line < 11; ++line) tickAll.emplace_back(sim::Tick{line});
    tickAll.emplace_back(sim::Click{Command::Continue});
    std::vector<std::vector<sim::Action>> continues(2000, {sim::Click{Command::Continue}});
    continues.front() = tickAll;
    const std::vector<Stop> all = SimulatedStops(Command::Descending, continues);
    std::vector<Stop> seen;
    act([&](User& u) {
        if (!u.click("descending") || !u.until([](const Snapshot& s) { return s.row.front() == 26; }, "row descending"))
            return;
        if (!u.choose(kInsertion)) return;
        long waits = u.see().waitsBegun;
        if (!u.clickTogether({"start", "pause"})) return;
        for (int step = 0; step < 6; ++step) {
            const auto st = u.stopAfter(waits, "stop " + std::to_string(step + 1));
            if (!st) return;
            seen.push_back(*st);
            waits = u.see().waitsBegun;
            if (step < 5 && !u.click("next")) return;
        }
        u.click("finish");
        u.until([](const Snapshot& s) { return !s.busy; }, "the run ends after Finish");
    });
    ASSERT_FALSE(user->failed()) << user->failure() << "\nstops so far: " << Describe(seen);
    ASSERT_EQ(seen.size(), 6u);
    // Where Pause lands depends on when the X server delivers it; from
    // there on every Next is one step of the same run.
    bool found = false;
    for (std::size_t i = 0; i + seen.size() <= all.size() && !found; ++i)
        found = std::equal(seen.begin(), seen.end(), all.begin() + static_cast<std::ptrdiff_t>(i));
    EXPECT_TRUE(found) << "not a run of consecutive steps: " << Describe(seen) << "\nthe run's steps begin "
                       << Describe({all.begin(), all.begin() + std::min<std::ptrdiff_t>(12, std::ssize(all))}) << " of "
                       << all.size();
    EXPECT_EQ(user->see().releasesInPause, 0) << "a click was acted on inside a pause";
}

// Clicks that arrive inside a routine's pause or a glide frame's wait land
// at the next message processing: neither lost nor early. A click can miss
// the pause it was aimed at (xdotool takes its time); such a try is made
// again, and at least one of each kind must have arrived inside one.
TEST_F(RealInput, ClicksDuringPausesAndGlidesLandAtTheNextMessageProcessing) {
    bool tickedInPause = false, pausedInGlide = false, finishedInPause = false;
    const int doubleClick = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    std::vector<int> rowAtEnd;
    std::string counters;
    int stoppedAt = -1;
    act([&](User& u) {
        if (!u.click("descending") || !u.until([](const Snapshot& s) { return s.row.front() == 26; }, "row descending"))
            return;
        if (!u.choose(kInsertion) || !u.click("start")) return;
        auto inRoutinePause = [](const Snapshot& s) {
            return s.inPause && !s.atStop && s.kind == QtToolkit::Wait::Pause && s.leftInPause > 80'000;
        };
        // Ticks: each try toggles the run's last line, which must show the
        // toggle after (as a breakpoint it would only stop the end).
        for (int attempt = 0; attempt < 8 && !tickedInPause; ++attempt) {
            if (!u.until(inRoutinePause, "a routine's pause")) return;
            const std::size_t before = u.see().arrivals.size();
            const bool was = u.see().checked.at(insertion::kEnd);
            // A second click on the same box within the double-click time
            // would be a double click, which ticks nothing.
            if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(doubleClick + 50));
            if (!u.tick(insertion::kEnd)) return;
            if (!u.until(
                    [&](const Snapshot& s) {
                        return s.arrivals.size() > before && s.checked.at(insertion::kEnd) != was;
                    },
                    "the tick lands")) {
                const Snapshot s = u.see();
                u.fail("the tick lands: try " + std::to_string(attempt) + ", clicks arrived " +
                       std::to_string(s.arrivals.size() - before) + ", the last line " +

                       (s.checked.at(insertion::kEnd) ? "ticked" : "not ticked") + " (was " +
                       (was ? "ticked" : "not ticked") + ")");
                return;
            }
            tickedInPause = u.see().arrivals[before].inPause;
        }
        // Pause inside a glide: the run stops at the line after the exchange.
        for (int attempt = 0; attempt < 8 && !pausedInGlide; ++attempt) {
            if (!u.until([](const Snapshot& s) { return s.inPause && s.kind == QtToolkit::Wait::GlideTick; },
                         "a glide"))
                return;
            const std::size_t before = u.see().arrivals.size();
            const long waits = u.see().waitsBegun;
            if (!u.click("pause")) return;
            const auto st = u.stopAfter(waits, "the stop after Pause");
            if (!st) return;
            const Arrival a = u.see().arrivals.at(before);
            pausedInGlide = a.inPause && a.kind == QtToolkit::Wait::GlideTick;
            if (pausedInGlide) stoppedAt = st->line;
            if (!u.click("continue") ||
                !u.until([&](const Snapshot& s) { return s.waitsBegun == waits + 1 && !s.atStop; }, "running on"))
                return;
        }
        // Finish inside a routine's pause; a Finish that missed its pause
        // still ends the run, so the next try needs a new one.
        for (int attempt = 0; attempt < 8 && !finishedInPause; ++attempt) {
            if (attempt > 0 && !(u.click("descending") && u.click("start"))) return;
            if (!u.until(inRoutinePause, "a routine's pause")) return;
            const std::size_t before = u.see().arrivals.size();
            if (!u.click("finish")) return;
            if (!u.until([&](const Snapshot& s) { return s.arrivals.size() > before; }, "the click arrives")) return;
            finishedInPause = u.see().arrivals[before].inPause;
            if (!u.until([](const Snapshot& s) { return !s.busy; }, "the run ends after Finish")) return;
        }
        rowAtEnd = u.see().row;
        counters = u.see().stop.comparisons + " " + u.see().stop.exchanges;
    });
    ASSERT_FALSE(user->failed()) << user->failure();
    EXPECT_TRUE(tickedInPause) << "no tick arrived inside a routine's pause in 8 tries";
    EXPECT_TRUE(pausedInGlide) << "no Pause arrived inside a glide in 8 tries";
    EXPECT_EQ(stoppedAt, 7) << "Pause during the exchange stops at the line after it";
    EXPECT_TRUE(finishedInPause) << "no Finish arrived inside a routine's pause in 8 tries";
    EXPECT_EQ(counters, "??? ???");
    EXPECT_TRUE(Sorted(rowAtEnd));
    EXPECT_EQ(user->see().releasesInPause, 0) << "a click was acted on inside a pause";
}

// A click on a control that is disabled at that moment, followed by Finish
// within the same pause of the routine: both are held and handed back
// together, and Finish must still end the run. The clock runs slow here so
// that the two clicks fit in one pause.
TEST_F(RealInput, FinishAfterAClickOnADisabledControlInTheSamePauseEndsTheRun) {
    form->toolkit().setSpeed(0.25);
    std::map<std::string, int> heldTogether;
    act([&](User& u) {
        if (!u.choose(kInsertion)) return;
        auto inLongPause = [](const Snapshot& s) {
            return s.inPause && !s.atStop && s.kind == QtToolkit::Wait::Pause && s.leftInPause > 100'000;
        };
        for (const char* disabled : {"start", "shuffle", "continue"}) {
            for (int attempt = 0; attempt < 4 && !heldTogether[disabled]; ++attempt) {
                if (!u.click("descending") ||
                    !u.until([](const Snapshot& s) { return !s.busy && s.enabled.at("start"); }, "the preset ends") ||
                    !u.click("start") || !u.until(inLongPause, "a routine's pause"))
                    return;
                const std::size_t before = u.see().arrivals.size();
                if (!u.clickTogether({disabled, "finish"})) return;
                if (!u.until([&](const Snapshot& s) { return s.arrivals.size() >= before + 2; }, "both clicks arrive"))
                    return;
                const Snapshot s = u.see();
                const bool together = s.arrivals[before].inPause && s.arrivals[before + 1].inPause;
                if (!u.until([](const Snapshot& t) { return !t.busy && t.enabled.at("start"); },
                             std::string("the run ends after a click on ") + disabled + " and Finish" +
                                 (together ? " in one pause" : "")))
                    return;
                heldTogether[disabled] += together;
            }
        }
    });
    ASSERT_FALSE(user->failed()) << user->failure();
    for (const char* disabled : {"start", "shuffle", "continue"})
        EXPECT_TRUE(heldTogether[disabled])
            << "no click on " << disabled << " and Finish arrived in one pause in 4 tries";
}

TEST_F(RealInput, CloseAtAStopClosesOnceTheRunReturns) {
    bool shownAtStop = false, closed = false;
    act([&](User& u) {
        // An ascending row: Continue then runs to the end without a pause.
        if (!u.click("ascending") || !u.click("pause") || !u.choose(kInsertion)) return;
        const long waits = u.see().waitsBegun;
        if (!u.click("start") || !u.stopAfter(waits, "the first stop")) return;
        if (!u.requestClose() ||
            !u.until([](const Snapshot& s) { return s.closePending; }, "the close request reaches the program"))
            return;
        shownAtStop = u.see().shown && u.see().atStop;
        if (!u.click("continue")) return;
        closed = u.until([](const Snapshot& s) { return !s.busy && !s.shown; }, "the window closes after the run");
    });
    ASSERT_FALSE(user->failed()) << user->failure();
    EXPECT_TRUE(shownAtStop) << "the window stays while the run waits at its stop";
    EXPECT_TRUE(closed) << user->failure();
}

}  // namespace
}  // namespace varno::x11test
