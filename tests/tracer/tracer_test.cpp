// SPDX-License-Identifier: GPL-3.0-or-later
// The listing, the watch and stepping: the tracer alone on plain controls
// (the stepping protocol, the numbering of announced lines, what an untraced
// or replayed run may change), then as the program drives it, and as a user
// meets it during a run of selection with exchange.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "algorithms/entries.h"
#include "algorithms/selection.h"

#include "app/headless.h"
#include "board/board.h"
#include "port/clock.h"
#include "port/run_mode.h"
#include "sim/sim.h"
#include "tracer/tracer.h"

namespace varno {
namespace {

using sim::AtAnnouncement;
using sim::AtTime;
using sim::AtWait;
using sim::Click;
using sim::Do;
using sim::Sim;
using sim::Tick;
using varno::Command;

const int kSelection = EntryIndex("selection");

TEST(Tracer, WatchRowsAreKeyedByNameIgnoringLetterCase) {
    Sim s;
    Program& c = s.program();
    c.trace.show("i", "3");
    c.trace.show("i", "4");
    c.trace.show("I", 5);
    c.trace.show("Глубина рекурсии", "1");
    c.trace.show("ГЛУБИНА РЕКУРСИИ", "2");
    c.trace.show("e", true);
    c.trace.show("shag", "0");
    const std::vector<std::pair<std::string, std::string>> want{
        {"i", "5"}, {"Глубина рекурсии", "2"}, {"e", "true"}, {"shag", "0"}};
    EXPECT_EQ(s.watchTable().all(), want);

    c.mode.setSilent(true);
    c.trace.show("i", "9");
    c.trace.show("new", "1");
    EXPECT_EQ(s.watchTable().all(), want);

    // A routine run by a preset cannot empty what the user reads either.
    c.trace.clear();
    EXPECT_EQ(s.watchTable().all(), want);
    c.mode.setSilent(false);
    c.trace.clear();
    EXPECT_TRUE(s.watchTable().all().empty());
}

TEST(Tracer, WatchNamesCompareByLetterNotByByte) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"j", "J", true},   {"shag", "SHAG", true}, {"Ёж", "ёж", true},           {"i", "j", false},
        {"k", "kk", false}, {"Я", "я", true},       {"Глубина", "Глубинa", false}};  // Cyrillic а against Latin a
    for (const Case& k : cases) EXPECT_EQ(SameName(k.a, k.b), k.same) << k.a << " / " << k.b;
}

// The tracer alone: plain controls, a run mode the test sets, and a message
// loop in which the user plays their part at each stop.
struct TracerAlone {
    struct UserLoop final : Toolkit {
        VirtualClock clock;
        std::function<void()> user;  // called in every message turn
        void processMessages() override {
            if (user) user();
        }
        Micros now() override { return clock.now(); }
        void sleep(int ms) override { clock.sleep(ms); }
        void awaitGlideTick(Micros tick) override { clock.awaitGlideTick(tick); }
        void closeWindow() override {}
    };

    TracerAlone() {
        trace.backPossible = [this] { return backPossible; };
        trace.resetStepping();
        back.setEnabled(false);
        // Five lines, the first two declarations.
        trace.clear();
        for (int n = 0; n < 5; ++n) trace.addLine("line " + std::to_string(n), n >= 2);
    }

    // At each stop from now on: the line it stands on and the buttons as
    // "pause next continue back" (1 enabled), then `release` answers it.
    void atEveryStop(std::function<void(Tracer&)> release) {
        loop.user = [this, release] {
            if (trace.waitDepth == 0 || answered == trace.waitsBegun) return;
            answered = trace.waitsBegun;
            stops.push_back(std::to_string(trace.currentLine()) + " " + buttons());
            release(trace);
        };
    }
    std::string buttons() const {
        std::string out;
        for (const PlainButton* b : {&pause, &next, &continueRun, &back}) out += b->enabled() ? '1' : '0';
        return out;
    }

    UserLoop loop;
    RunMode mode;
    PlainListing listing;
    PlainWatch watch;
    PlainButton pause, next, continueRun, back;
    PlainAnnouncer announcer;
    Tracer trace{loop, mode, {&listing, &watch, &pause, &next, &continueRun, &back, &announcer}};
    bool backPossible = false;
    long answered = 0;
    std::vector<std::string> stops;
};

// Pause stops at the next announced line, Next at every one after it (a
// line announced twice stops twice), Continue only at a ticked line; at a
// stop only Next, Continue and, with an earlier stop, Back are on.
TEST(Tracer, PauseNextAndContinueStopWhereTheProtocolSays) {
    TracerAlone t;
    t.trace.setTick(4, true);
    int turn = 0;
    t.atEveryStop([&](Tracer& trace) {
        t.backPossible = true;
        if (++turn < 3) trace.next();
        else trace.continueRun();
    });
    t.trace.resetStepping();
    EXPECT_EQ(t.buttons(), "1000");
    t.trace.atLine(LineNumber{2});  // not paused yet: runs on
    t.trace.pause();
    EXPECT_EQ(t.buttons(), "0000");
    for (int n : {3, 3, 2, 3, 4, 2, 4}) t.trace.atLine(LineNumber{n});
    EXPECT_EQ(t.stops, (std::vector<std::string>{"3 0110", "3 0111", "2 0111", "4 0111", "4 0111"}));
    EXPECT_EQ(t.trace.waitsBegun, 5);
    EXPECT_EQ(t.trace.waitDepth, 0);
    EXPECT_FALSE(t.trace.paused);
    EXPECT_FALSE(t.trace.proceed);
    EXPECT_EQ(t.buttons(), "1000") << "after a stop Pause is on again";
    EXPECT_EQ(t.listing.selected, 4);
}

// A stop's wait ends without Next or Continue once the run stops being
// shown: a Finish, or Back giving the run up for a replay.
TEST(Tracer, AWaitEndsWhenTheRunIsNoLongerShown) {
    struct Case {
        const char* name;
        void (*end)(TracerAlone&);
        const char* buttonsAfter;  // Back leaves Next and Continue off
    } cases[] = {
        {"finish", [](TracerAlone& t) { t.mode.requestFinish(); }, "1110"},
        {"back",
         [](TracerAlone& t) {
             t.trace.leaveForBack();
             t.mode.abandon();
         },
         "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TracerAlone t;
        t.atEveryStop([&](Tracer&) { c.end(t); });
        t.trace.pause();
        t.trace.atLine(LineNumber{2});
        t.trace.atLine(LineNumber{3});  // no longer shown or traced: runs on
        EXPECT_EQ(t.stops, std::vector<std::string>{"2 0110"});
        EXPECT_EQ(t.trace.waitsBegun, 1);
        EXPECT_EQ(t.trace.waitDepth, 0);
        EXPECT_TRUE(t.trace.paused);
        EXPECT_EQ(t.buttons(), c.buttonsAfter);
    }
}

// Every announced line of a run is numbered from 1, as long as the run is
// traced; a line outside the listing is dropped unnumbered.
TEST(Tracer, AnnouncedLinesAreNumberedFromOneWhileTraced) {
    TracerAlone t;
    t.trace.beginRun();
    for (int n : {2, 3, -1, 5, 4}) t.trace.atLine(LineNumber{n});
    EXPECT_EQ(t.trace.number(), 3);
    EXPECT_EQ(t.listing.selected, 4);
    t.mode.setSilent(true);
    t.trace.atLine(LineNumber{2});
    EXPECT_EQ(t.trace.number(), 3);
    EXPECT_EQ(t.listing.selected, 4);
    t.mode.setSilent(false);
    t.mode.replay();
    t.trace.atLine(LineNumber{2});
    EXPECT_EQ(t.trace.number(), 4) << "a replay numbers its lines too";
    EXPECT_EQ(t.listing.selected, 4) << "unseen";
    t.trace.beginRun();
    EXPECT_EQ(t.trace.number(), 0);
}

// A replay runs unseen up to the stop it was made for: each line before it
// counts as a stop stepped on from, and the arrival brings the run on stage,
// draws the tracer again (the listing rebuilt with its ticks) and stops.
TEST(Tracer, AReplayComesOnStageAtItsArrivalAndStopsThere) {
    TracerAlone t;
    t.trace.setTick(3, true);
    t.trace.beginRun();
    t.mode.replay();
    t.trace.clear();
    for (int n = 0; n < 5; ++n) t.trace.addLine("again " + std::to_string(n), n >= 2);
    t.trace.show("i", 7);
    t.trace.arriveAt(3, [&] { t.mode.comeOnStage(); });
    t.atEveryStop([](Tracer& trace) { trace.continueRun(); });
    t.trace.atLine(LineNumber{2});
    EXPECT_TRUE(t.trace.paused);
    EXPECT_EQ(t.listing.items.at(0).text, "line 0") << "nothing drawn off stage";
    t.trace.atLine(LineNumber{3});
    EXPECT_TRUE(t.stops.empty()) << "a tick does not stop a replay";
    t.trace.atLine(LineNumber{4});
    EXPECT_EQ(t.stops, std::vector<std::string>{"4 0110"});
    EXPECT_EQ(t.listing.items.at(0).text, "again 0");
    EXPECT_TRUE(t.listing.items.at(3).checked);
    EXPECT_EQ(t.listing.selected, 4);
    EXPECT_EQ(t.watch.all(), (std::vector<std::pair<std::string, std::string>>{{"i", "7"}}));
}

// A run that is not traced (a preset, a Finish, a run given up) leaves the
// listing and the watch as the user reads them; a replay rebuilds them
// unseen and keeps the user's ticks.
TEST(Tracer, ClearAndAddLineChangeNothingWhileTheRunIsNotTraced) {
    struct Case {
        const char* name;
        void (*set)(RunMode&);
        bool traced;
    } cases[] = {
        {"silent", [](RunMode& m) { m.setSilent(true); }, false},
        {"finish asked for", [](RunMode& m) { m.requestFinish(); }, false},
        {"given up", [](RunMode& m) { m.abandon(); }, false},
        {"replayed", [](RunMode& m) { m.replay(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TracerAlone t;
        t.trace.setTick(2, true);
        t.trace.show("i", 1);
        c.set(t.mode);
        t.trace.clear();
        t.trace.addLine("new", true);
        t.trace.show("j", 2);
        EXPECT_EQ(t.trace.lineCount(), c.traced ? 1 : 5);
        EXPECT_EQ(t.trace.lineText(0), c.traced ? "new" : "line 0");
        EXPECT_EQ(t.trace.watch(), (std::vector<WatchRow>{c.traced ? WatchRow{"j", "2"} : WatchRow{"i", "1"}}));

        EXPECT_TRUE(t.trace.ticked(2)) << "the user's tick stays";
        // What the controls show is the user's until the tracer is drawn.
        ASSERT_EQ(t.listing.count(), 5);
        EXPECT_EQ(t.listing.items[0].text, "line 0");
        EXPECT_TRUE(t.listing.items[2].checked);
        EXPECT_EQ(t.watch.all(), (std::vector<std::pair<std::string, std::string>>{{"i", "1"}}));
    }
}

// A listing of five lines, the first two declarations.
void SmallListing(Program& c) {
    c.trace.clear();
    for (int n = 0; n < 5; ++n) c.trace.addLine("line " + std::to_string(n), n >= 2);
}

TEST(Tracer, ListingLinesKeepTheirTextAndDeclarationsCannotBeTicked) {
    Sim s;
    SmallListing(s.program());
    s.program().trace.addLine("  x:=1; { с комментарием }  ", true);
    ASSERT_EQ(s.listing().count(), 6);
    EXPECT_EQ(s.listing().items[5].text, "  x:=1; { с комментарием }  ");
    for (int n = 0; n < 6; ++n) s.tick(n);
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(s.program().trace.ticked(n), n >= 2) << n;
        EXPECT_EQ(s.listing().items[static_cast<std::size_t>(n)].checked, n >= 2) << n;
    }
}

TEST(Tracer, AtLineOutsideTheListingIsDropped) {
    Sim s;
    Program& c = s.program();
    SmallListing(c);
    c.trace.atLine(LineNumber{3});
    c.trace.paused = true;
    for (int n : {-1, 5, 1000}) c.trace.atLine(LineNumber{n});
    EXPECT_EQ(s.selectedLine(), 3);
    EXPECT_EQ(c.trace.waitsBegun, 0);
    EXPECT_EQ(s.messageCalls(), 0);
}

TEST(Tracer, SilentAnnouncementsNeitherSelectNorStop) {
    Sim s;
    Program& c = s.program();
    SmallListing(c);
    s.tick(3);
    c.trace.paused = true;
    c.mode.setSilent(true);
    c.trace.atLine(LineNumber{3});
    c.trace.atLine(LineNumber{4});
    EXPECT_EQ(s.selectedLine(), -1);
    EXPECT_EQ(c.trace.waitsBegun, 0);
}

TEST(Tracer, ALineAnnouncedTwiceInARowStopsTwiceInStepMode) {
    Sim s;
    Program& c = s.program();
    SmallListing(c);
    c.trace.paused = true;
    s.atEveryWait([&] {
        s.click(Command::Next);
        return c.trace.waitsBegun < 3;
    });
    c.trace.atLine(LineNumber{2});
    c.trace.atLine(LineNumber{2});
    c.trace.atLine(LineNumber{3});
    EXPECT_EQ(c.trace.waitsBegun, 3);
    EXPECT_TRUE(c.trace.paused);
    EXPECT_FALSE(c.trace.proceed);
    EXPECT_FALSE(s.hung());
}

TEST(Tracer, AProceedAlreadyGivenEndsTheWaitAtOnce) {
    Sim s;
    Program& c = s.program();
    SmallListing(c);
    s.click(Command::Next);  // outside a run: sets both flags, disables Next and Continue
    EXPECT_TRUE(c.trace.paused);
    EXPECT_TRUE(c.trace.proceed);
    EXPECT_FALSE(s.enabled(Command::Next));
    EXPECT_FALSE(s.enabled(Command::Continue));
    EXPECT_TRUE(s.enabled(Command::Pause));
    c.trace.atLine(LineNumber{2});
    EXPECT_EQ(c.trace.waitsBegun, 1);
    EXPECT_EQ(s.messageCalls(), 0);
    EXPECT_FALSE(c.trace.proceed);
    EXPECT_TRUE(s.enabled(Command::Pause));
    EXPECT_TRUE(s.enabled(Command::Next));
    EXPECT_TRUE(s.enabled(Command::Continue));
}

TEST(Tracer, ButtonsOutsideARunOnlySetFlags) {
    struct Case {
        Command button;
        bool paused, proceed, pause, next, cont;
    } cases[] = {
        {Command::Pause, true, false, false, true, true},
        {Command::Next, true, true, true, false, false},
        {Command::Continue, false, true, true, false, false},
    };
    for (const Case& k : cases) {
        Sim s;
        s.click(k.button);
        EXPECT_EQ(s.program().trace.paused, k.paused);
        EXPECT_EQ(s.program().trace.proceed, k.proceed);
        EXPECT_EQ(s.enabled(Command::Pause), k.pause);
        EXPECT_EQ(s.enabled(Command::Next), k.next);
        EXPECT_EQ(s.enabled(Command::Continue), k.cont);
        EXPECT_EQ(s.comparisons(), "0");
        EXPECT_TRUE(s.sortedAndTidy());
        EXPECT_EQ(s.messageCalls(), 0);
    }
}

TEST(Tracer, PauseStopsAtTheNextAnnouncedLine) {
    Sim s;
    s.click(Command::Descending);
    // Delivered inside the probe's lighting right after the inner for is announced.
    s.at(AtAnnouncement{selection::kForI, 3}, Click{Command::Pause});
    int stoppedAt = -1;
    bool pause = true, next = false, cont = false;
    s.at(AtWait{1}, Do{[&] {
             stoppedAt = s.selectedLine();
             pause = s.enabled(Command::Pause);
             next = s.enabled(Command::Next);
             cont = s.enabled(Command::Continue);
             s.click(Command::Continue);
         }});
    s.run(kSelection);
    EXPECT_EQ(stoppedAt, selection::kIf);
    EXPECT_FALSE(pause);
    EXPECT_TRUE(next);
    EXPECT_TRUE(cont);
    EXPECT_EQ(s.program().trace.waitsBegun, 1);
    EXPECT_EQ(s.comparisons(), "650");
    EXPECT_EQ(s.exchanges(), "13");
}

TEST(Tracer, NextStopsAtEveryAnnouncedLineAndLeavesPausedSet) {
    Sim s;
    std::vector<int> stops;
    s.atEveryWait([&] {
        stops.push_back(s.selectedLine());
        s.click(Command::Next);
        return true;
    });
    s.at(AtAnnouncement{selection::kBegin, 1}, Click{Command::Pause});
    s.run(kSelection);
    const std::vector<int>& lines = s.announced();
    // Pause came inside the first glow after k:=j; from the inner for on every line stopped.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(std::vector<int>(lines.begin() + 3, lines.end()), stops);
    EXPECT_EQ(stops.back(), selection::kEnd);
    EXPECT_TRUE(s.program().trace.paused);
    EXPECT_EQ(s.comparisons(), "650");
    EXPECT_FALSE(s.hung());

    // The fade tick stays frozen until the next ResetRun.
    s.program().board.glow(0, 0, 1);
    s.idle(5000);
    EXPECT_EQ(s.colourOf(0, 0), Colour::Yellow);
    s.click(Command::Ascending);
    s.idle(100);
    EXPECT_EQ(s.colourOf(0, 0), Colour::Red);
}

TEST(Tracer, ContinueRunsToTheNextTickedLine) {
    Sim s;
    s.click(Command::Descending);
    s.at(AtAnnouncement{selection::kBegin, 1}, Tick{selection::kSwap});
    std::vector<int> stops;
    s.atEveryWait([&] {
        stops.push_back(s.selectedLine());
        s.click(Command::Continue);
        return true;
    });
    s.run(kSelection);
    EXPECT_EQ(stops, std::vector<int>(25, selection::kSwap));
    EXPECT_FALSE(s.program().trace.paused);
    EXPECT_EQ(s.exchanges(), "13");
}

TEST(Tracer, HighlightsFreezeWhilePausedAndFadeAtABreakpoint) {
    // Stopped by Pause: the probe lit for 10 ticks stays lit however long.
    {
        Sim s;
        s.click(Command::Descending);
        s.at(AtAnnouncement{selection::kForI, 1}, Click{Command::Pause});
        Colour probe = Colour::Red;
        s.at(AtWait{1}, Do{[&] {
                 s.at(AtTime{s.nowMs() + 10000}, Do{[&] {
                          probe = s.colourOf(0, 1);
                          s.click(Command::Continue);
                      }});
             }});
        s.run(kSelection);
        EXPECT_EQ(probe, Colour::Yellow);
    }
    // Stopped at a breakpoint while running: the probe fades after its 10 ticks.
    {
        Sim s;
        s.click(Command::Descending);
        s.at(AtAnnouncement{selection::kBegin, 1}, Tick{selection::kIf});
        Colour probe = Colour::Yellow, candidate = Colour::Red;
        bool once = false;
        s.at(AtWait{1}, Do{[&] {
                 s.at(AtTime{s.nowMs() + 1000}, Do{[&] {
                          probe = s.colourOf(0, 1);
                          candidate = s.colourOf(0, 0);
                          once = true;
                          s.tick(selection::kIf, false);
                          s.click(Command::Continue);
                      }});
             }});
        s.run(kSelection);
        EXPECT_TRUE(once);
        EXPECT_EQ(probe, Colour::Red);
        EXPECT_EQ(candidate, Colour::Yellow);  // lit for 1000 ticks
    }
}

TEST(Tracer, FinishEndsAWaitWithinOneTurn) {
    Sim s;
    s.click(Command::Descending);
    s.at(AtAnnouncement{selection::kKFromI, 2}, Click{Command::Pause});
    long long clicked = -1;
    s.at(AtWait{1}, Do{[&] {
             s.at(AtTime{s.nowMs() + 250}, Do{[&] {
                      clicked = s.nowMs();
                      s.click(Command::Finish);
                  }});
         }});
    s.run(kSelection);
    ASSERT_GE(clicked, 0);
    EXPECT_EQ(s.program().trace.waitsBegun, 1);
    EXPECT_EQ(s.comparisons(), "???");
    EXPECT_EQ(s.exchanges(), "???");
    EXPECT_TRUE(s.sortedAndTidy());
    EXPECT_EQ(s.boardProblems(), "");
    EXPECT_TRUE(s.enabled(Command::Next));
    EXPECT_TRUE(s.enabled(Command::Continue));
    EXPECT_TRUE(s.enabled(Command::Pause));
    EXPECT_FALSE(s.enabled(Command::Finish));
    EXPECT_TRUE(s.program().trace.paused);
    // The wait noticed within one 100 ms turn; the silent rest never sleeps.
    EXPECT_LE(s.nowMs() - clicked, 100);
}

// What a screen reader is told: each stop's line and the watch values
// changed since the last stop, a run's end with both counters; nothing
// while a run animates.
TEST(Tracer, StopsSayTheirLineAndWhatChangedAndARunsEndBothCounters) {
    Sim s;
    s.click(Command::Descending);
    s.run(kSelection);
    EXPECT_EQ(s.spoken(), std::vector<std::string>{"Сравнений: 650, Перестановок: 13"});

    s.click(Command::Descending);
    s.at(AtAnnouncement{selection::kBegin, 1}, Click{Command::Pause});
    int stops = 0;
    s.atEveryWait([&] {
        s.click(++stops < 4 ? Command::Next : Command::Continue);
        return true;
    });
    s.run(kSelection);
    EXPECT_EQ(s.spoken(), (std::vector<std::string>{
                              "Сравнений: 650, Перестановок: 13",
                              // The first stop has no earlier one: every value is news.
                              "for i:=j+1 to 25 do begin. i = 0, j = 0, k = 0",
                              "if M[k]>M[i] then. i = 1",
                              "k:=i;",
                              "end; k = 1",
                              "Сравнений: 650, Перестановок: 13",
                          }));
    EXPECT_EQ(stops, 4);

    // A Finish at a stop: the end says both counters are unknown.
    s.click(Command::Descending);
    s.at(AtAnnouncement{selection::kKFromI, 1}, Click{Command::Pause});

    s.atEveryWait([&] {
        s.click(Command::Finish);
        return false;
    });
    s.run(kSelection);
    ASSERT_EQ(s.spoken().size(), 8u);
    EXPECT_EQ(s.spoken().back(), "Сравнений: ???, Перестановок: ???");
}

}  // namespace
}  // namespace varno
