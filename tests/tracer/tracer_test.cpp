// SPDX-License-Identifier: GPL-3.0-or-later
// The listing, the watch and stepping: the tracer as the program drives it,
// and the stepping protocol as a user meets it during a run of selection
// with exchange.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "algorithms/entries.h"
#include "algorithms/selection.h"

#include "board/board.h"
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
