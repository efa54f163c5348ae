// SPDX-License-Identifier: GPL-3.0-or-later
// The listing, the watch and stepping: the tracer's own operations, and the
// stepping protocol as a user meets it during a run of linear selection.
#include <gtest/gtest.h>

#include "algorithms/entries.h"

#include "board/board.h"
#include "sim/sim.h"
#include "tracer/tracer.h"

namespace varno {
namespace {

using sim::AtAnnouncement;
using sim::AtTime;
using sim::AtWait;
using sim::Btn;
using sim::Click;
using sim::Do;
using sim::Sim;
using sim::Tick;

// Drives the tracer through a simulated program and checks what a user would see in the watch, the
// listing, the buttons and the counters. The watch and listing tests call the tracer's functions
// directly on the Sim's context. The run tests first queue user actions by announcement, wait or
// time, because s.run returns once the sort has ended; the assertions then read what is left.
// Paused, Proceed and WaitsBegun in that context carry the stepping protocol, and a fresh Sim per
// scenario keeps them from leaking into the next.
const int kSelection = EntryIndex("selection");

TEST(Watch, RowsAreKeyedByNameIgnoringLetterCase) {
    Sim s;
    Context& c = s.ctx();
    ShowVar(c, "i", "3");
    ShowVar(c, "i", "4");
    ShowVar(c, "I", 5);
    ShowVar(c, "Глубина рекурсии", "1");
    ShowVar(c, "ГЛУБИНА РЕКУРСИИ", "2");
    ShowVar(c, "e", true);
    ShowVar(c, "shag", "0");
    // A row keeps its first spelling and position while later writes replace the value: "i" goes
    // 3, 4, then 5 through "I", and the upper-case Глубина рекурсии adds no second row.
    const std::vector<std::pair<std::string, std::string>> want{
        {"i", "5"}, {"Глубина рекурсии", "2"}, {"e", "true"}, {"shag", "0"}};
    EXPECT_EQ(s.watchTable().all(), want);

    // With Animate off, neither an existing row nor a new name may reach the table.
    c.Animate = false;
    ShowVar(c, "i", "9");
    ShowVar(c, "new", "1");
    EXPECT_EQ(s.watchTable().all(), want);

    ClearTrace(c);  // whatever Animate is
    EXPECT_TRUE(s.watchTable().all().empty());
}

// Cyrillic letters take two bytes in UTF-8, so ASCII folding would miss them. Ё also needs its own
// case: it lies 80 code points from ё, while Я lies 32 from я.
TEST(Watch, NamesCompareByLetterNotByByte) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {{"j", "J", true},         {"shag", "SHAG", true}, {"Ёж", "ёж", true},
                 {"i", "j", false},        {"k", "kk", false},     {"Я", "я", true},
                 {"Глубина", "Глубинa", false}};  // Cyrillic а against Latin a
    for (const Case& k : cases) EXPECT_EQ(SameName(k.a, k.b), k.same) << k.a << " / " << k.b;
}

// A listing of five lines, the first two declarations.
void SmallListing(Context& c) {
    ClearTrace(c);
    for (int n = 0; n < 5; ++n) AddCodeLine(c, "line " + std::to_string(n), n >= 2);
}

TEST(Listing, LinesKeepTheirTextAndDeclarationsCannotBeTicked) {
    Sim s;
    SmallListing(s.ctx());
    AddCodeLine(s.ctx(), "  x:=1; { с комментарием }  ", true);
    ASSERT_EQ(s.listing().count(), 6);
    EXPECT_EQ(s.listing().items[5].text, "  x:=1; { с комментарием }  ");
    for (int n = 0; n < 6; ++n) s.tick(n);
    for (int n = 0; n < 6; ++n) EXPECT_EQ(s.listing().checked(n), n >= 2) << n;
}

TEST(Listing, AtLineOutsideTheListingIsDropped) {
    Sim s;
    Context& c = s.ctx();
    SmallListing(c);
    AtLine(c, 3);
    c.Paused = true;
    for (int n : {-1, 5, 1000}) AtLine(c, n);
    EXPECT_EQ(s.selectedLine(), 3);
    EXPECT_EQ(c.WaitsBegun, 0);
    EXPECT_EQ(s.messageCalls(), 0);
}

TEST(Listing, SilentAnnouncementsNeitherSelectNorStop) {
    Sim s;
    Context& c = s.ctx();
    SmallListing(c);
    s.tick(3);
    c.Paused = true;
    c.Animate = false;
    AtLine(c, 3);
    AtLine(c, 4);
    EXPECT_EQ(s.selectedLine(), -1);
    EXPECT_EQ(c.WaitsBegun, 0);
}

TEST(Stepping, ALineAnnouncedTwiceInARowStopsTwiceInStepMode) {
    Sim s;
    Context& c = s.ctx();
    SmallListing(c);
    c.Paused = true;
    s.atEveryWait([&] {
        s.click(Btn::Next);
        return c.WaitsBegun < 3;
    });
    AtLine(c, 2);
    AtLine(c, 2);
    AtLine(c, 3);
    EXPECT_EQ(c.WaitsBegun, 3);
    EXPECT_TRUE(c.Paused);
    EXPECT_FALSE(c.Proceed);
    EXPECT_FALSE(s.hung());
}

TEST(Stepping, AProceedAlreadyGivenEndsTheWaitAtOnce) {
    Sim s;
    Context& c = s.ctx();
    SmallListing(c);
    s.click(Btn::Next);  // outside a run: sets both flags, disables Next and Continue
    EXPECT_TRUE(c.Paused);
    EXPECT_TRUE(c.Proceed);
    EXPECT_FALSE(s.enabled(Btn::Next));
    EXPECT_FALSE(s.enabled(Btn::Continue));
    EXPECT_TRUE(s.enabled(Btn::Pause));
    // Paused makes the wait begin, so it is counted, but Proceed is already set and it ends before
    // a single message turn. Leaving it uses up Proceed and turns the buttons back on.
    AtLine(c, 2);
    EXPECT_EQ(c.WaitsBegun, 1);
    EXPECT_EQ(s.messageCalls(), 0);
    EXPECT_FALSE(c.Proceed);
    EXPECT_TRUE(s.enabled(Btn::Pause));
    EXPECT_TRUE(s.enabled(Btn::Next));
    EXPECT_TRUE(s.enabled(Btn::Continue));
}

TEST(Stepping, ButtonsOutsideARunOnlySetFlags) {
    // Each row gives the two flags, then which of Pause, Next and Continue stay enabled after the
    // click.
    struct Case {
        Btn button;
        bool paused, proceed, pause, next, cont;
    } cases[] = {
        {Btn::Pause, true, false, false, true, true},
        {Btn::Next, true, true, true, false, false},
        {Btn::Continue, false, true, true, false, false},
    };
    for (const Case& k : cases) {
        Sim s;
        s.click(k.button);
        EXPECT_EQ(s.ctx().Paused, k.paused);
        EXPECT_EQ(s.ctx().Proceed, k.proceed);
        EXPECT_EQ(s.enabled(Btn::Pause), k.pause);
        EXPECT_EQ(s.enabled(Btn::Next), k.next);
        EXPECT_EQ(s.enabled(Btn::Continue), k.cont);
        EXPECT_EQ(s.comparisons(), "0");
        EXPECT_TRUE(s.sortedAndTidy());
        EXPECT_EQ(s.messageCalls(), 0);
    }
}

TEST(Stepping, PauseStopsAtTheNextAnnouncedLine) {
    Sim s;
    s.click(Btn::Descending);
    // Delivered inside the probe's GlowCell right after line 7 is announced.
    s.at(AtAnnouncement{7, 3}, Click{Btn::Pause});
    // These start at values the checks reject, so a wait that did not happen fails the test.
    int stoppedAt = -1;
    bool pause = true, next = false, cont = false;
    s.at(AtWait{1}, Do{[&] {
             stoppedAt = s.selectedLine();
             pause = s.enabled(Btn::Pause);
             next = s.enabled(Btn::Next);
             cont = s.enabled(Btn::Continue);
             s.click(Btn::Continue);
         }});
    s.run(kSelection);
    EXPECT_EQ(stoppedAt, 8);
    EXPECT_FALSE(pause);
    EXPECT_TRUE(next);
    EXPECT_TRUE(cont);
    EXPECT_EQ(s.ctx().WaitsBegun, 1);
    EXPECT_EQ(s.comparisons(), "650");
    EXPECT_EQ(s.exchanges(), "13");
}

TEST(Stepping, NextStopsAtEveryAnnouncedLineAndLeavesPausedSet) {
    Sim s;
    std::vector<int> stops;
    s.atEveryWait([&] {
        stops.push_back(s.selectedLine());
        s.click(Btn::Next);
        return true;
    });
    s.at(AtAnnouncement{4, 1}, Click{Btn::Pause});
    s.run(kSelection);
    const std::vector<int>& lines = s.announced();
    // Pause came inside the first glow after line 6; from line 7 on every line stopped.
    ASSERT_GE(lines.size(), 4u);
    // The first three announcements precede the pause taking effect; the rest must match the stops
    // one for one, with no line skipped or repeated.
    EXPECT_EQ(std::vector<int>(lines.begin() + 3, lines.end()), stops);
    EXPECT_EQ(stops.back(), 13);
    EXPECT_TRUE(s.ctx().Paused);
    EXPECT_EQ(s.comparisons(), "650");
    EXPECT_FALSE(s.hung());

    // The fade tick stays frozen until the next ResetRun.
    GlowCell(s.ctx(), 0, 0, 1);
    // The cell was lit for one tick, yet five seconds do not fade it, because the last Next left
    // Paused set.
    s.idle(5000);
    EXPECT_EQ(s.colourOf(0, 0), Colour::Yellow);
    s.click(Btn::Ascending);
    s.idle(100);
    EXPECT_EQ(s.colourOf(0, 0), Colour::Red);
}

TEST(Stepping, ContinueRunsToTheNextTickedLine) {
    Sim s;
    s.click(Btn::Descending);
    s.at(AtAnnouncement{4, 1}, Tick{11});
    std::vector<int> stops;
    s.atEveryWait([&] {
        stops.push_back(s.selectedLine());
        s.click(Btn::Continue);
        return true;
    });
    s.run(kSelection);
    EXPECT_EQ(stops, std::vector<int>(25, 11));
    EXPECT_FALSE(s.ctx().Paused);
    EXPECT_EQ(s.exchanges(), "13");
}

TEST(Stepping, HighlightsFreezeWhilePausedAndFadeAtABreakpoint) {
    // Stopped by Pause: the probe lit for 10 ticks stays lit however long.
    {
        Sim s;
        s.click(Btn::Descending);
        s.at(AtAnnouncement{7, 1}, Click{Btn::Pause});
        Colour probe = Colour::Red;
        // The inner action is queued from within the wait so that its time counts from the stop,
        // not from the start of the run.
        s.at(AtWait{1}, Do{[&] { s.at(AtTime{s.nowMs() + 10000}, Do{[&] {
                                     probe = s.colourOf(0, 1);
                                     s.click(Btn::Continue);
                                 }}); }});
        s.run(kSelection);
        EXPECT_EQ(probe, Colour::Yellow);
    }
    // Stopped at a breakpoint while running: the probe fades after its 10 ticks.
    {
        Sim s;
        s.click(Btn::Descending);
        // A tick stops the run without setting Paused, so the fade clock keeps going during this
        // wait.
        s.at(AtAnnouncement{4, 1}, Tick{8});
        Colour probe = Colour::Yellow, candidate = Colour::Red;
        bool once = false;
        // One second outlasts the probe's 10 ticks but not the candidate's 1000, so the two cells
        // must differ in colour.
        s.at(AtWait{1}, Do{[&] { s.at(AtTime{s.nowMs() + 1000}, Do{[&] {
                                     probe = s.colourOf(0, 1);
                                     candidate = s.colourOf(0, 0);
                                     once = true;
                                     s.tick(8, false);
                                     s.click(Btn::Continue);
                                 }}); }});
        s.run(kSelection);
        EXPECT_TRUE(once);
        EXPECT_EQ(probe, Colour::Red);
        EXPECT_EQ(candidate, Colour::Yellow);  // lit for 1000 ticks
    }
}

TEST(Stepping, FinishEndsAWaitWithinOneTurn) {
    Sim s;
    s.click(Btn::Descending);
    s.at(AtAnnouncement{9, 2}, Click{Btn::Pause});
    long long clicked = -1;
    // 250 ms falls between two 100 ms turns, so the click lands while the wait is sleeping.
    s.at(AtWait{1}, Do{[&] { s.at(AtTime{s.nowMs() + 250}, Do{[&] {
                                 clicked = s.nowMs();
                                 s.click(Btn::Finish);
                             }}); }});
    s.run(kSelection);
    // Without this guard a click that did not happen would leave -1 and make the timing check
    // below meaningless.
    ASSERT_GE(clicked, 0);
    EXPECT_EQ(s.ctx().WaitsBegun, 1);
    // The rest of the run goes unshown after Finish, so both counters read as unknown although the
    // row still ends up sorted.
    EXPECT_EQ(s.comparisons(), "???");
    EXPECT_EQ(s.exchanges(), "???");
    EXPECT_TRUE(s.sortedAndTidy());
    EXPECT_EQ(s.boardProblems(), "");
    EXPECT_TRUE(s.enabled(Btn::Next));
    EXPECT_TRUE(s.enabled(Btn::Continue));
    EXPECT_TRUE(s.enabled(Btn::Pause));
    EXPECT_FALSE(s.enabled(Btn::Finish));
    // Finish ends the wait without clearing Paused, unlike Continue.
    EXPECT_TRUE(s.ctx().Paused);
    // The wait noticed within one 100 ms turn; the silent rest never sleeps.
    EXPECT_LE(s.nowMs() - clicked, 100);
}

}  // namespace
}  // namespace varno
