// SPDX-License-Identifier: GPL-3.0-or-later
// Reads, highlights, the fade tick and exchanges, seen through the fakes.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "board/board.h"
#include "sim/sim.h"

namespace varno {
namespace {

using sim::Sim;

TEST(Board, StartsWithTheStaircaseAndEmptyAuxiliaryRows) {
    Sim s;
    EXPECT_TRUE(s.program().mode.shown());
    EXPECT_TRUE(s.sortedAndTidy());
    EXPECT_EQ(s.boardProblems(), "");
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(s.program().board.at(0, i).glow, 0);
        EXPECT_EQ(s.barOf(0, i).height(), 8 * (i + 1) + 1);
        EXPECT_EQ(&s.barOf(0, i), &s.bar(0, i));
        EXPECT_EQ(&s.barOf(1, i), &s.bar(1, i));
        EXPECT_EQ(&s.barOf(2, i), &s.bar(2, i));
    }
    EXPECT_EQ(&s.barOf(-1, 0), &s.bar(-1, 0));
    EXPECT_EQ(s.comparisons(), "0");
    EXPECT_EQ(s.exchanges(), "0");
}

TEST(Board, ReadsCountOnlyInsideTheBoardAndOnlyWhileAnimated) {
    Sim s;
    Program& c = s.program();
    c.board.exchange(0, 5, -1, 0);  // value 6 into the temporary slot, uncounted
    const long calls = s.messageCalls();
    struct Case {
        int row, index, value;
        bool counted;
    } cases[] = {
        {0, 0, 1, true},   {0, 25, 26, true}, {-1, 0, 6, true}, {-1, 5, 6, true},  {-1, -40, 6, true}, {1, 3, 0, true},
        {0, 26, 0, false}, {0, -1, 0, false}, {3, 0, 0, false}, {-2, 0, 0, false}, {2, 26, 0, false},
    };
    for (const Case& k : cases) {
        const int before = std::stoi(s.comparisons());
        EXPECT_EQ(c.board.countedRead(k.row, k.index), k.value) << k.row << "," << k.index;
        EXPECT_EQ(std::stoi(s.comparisons()), before + (k.counted ? 1 : 0)) << k.row << "," << k.index;
    }
    c.mode.setSilent(true);
    s.program().views.board.comparisons->setCaption("???");
    EXPECT_EQ(c.board.countedRead(0, 3), 4);
    EXPECT_EQ(s.comparisons(), "???");
    EXPECT_EQ(s.messageCalls(), calls);  // reads never process messages
}

TEST(Board, ACounterKeepsItsNumberAndIsUnknownAfterFinishUntilReset) {
    Sim s;
    Counter& exchanges = s.program().board.exchanges;
    s.program().board.exchange(0, 0, 0, 1);
    s.program().board.exchange(0, 0, 0, 1);
    EXPECT_EQ(exchanges.value(), 2);
    EXPECT_EQ(s.exchanges(), "2");
    // The label only shows the count: text written to it is not counted on.
    s.program().views.board.exchanges->setCaption("41");
    s.program().board.exchange(0, 0, 0, 1);
    EXPECT_EQ(s.exchanges(), "3");

    exchanges.forget();
    EXPECT_EQ(exchanges.value(), std::nullopt);
    EXPECT_EQ(s.exchanges(), "???");
    // An unknown count stays unknown; the board still swaps.
    exchanges.step();
    const int first = s.row(0)[0];
    s.program().board.exchange(0, 0, 0, 1);
    EXPECT_EQ(s.exchanges(), "???");
    EXPECT_NE(s.row(0)[0], first);

    exchanges.reset();
    exchanges.step();
    EXPECT_EQ(exchanges.value(), 1);
    EXPECT_EQ(s.exchanges(), "1");
}

TEST(Board, GlowWithNoTimeOrOutsideTheBoardChangesNothing) {
    Sim s;
    Program& c = s.program();
    for (int ticks : {0, -3}) c.board.glow(0, 5, ticks);
    c.board.glow(0, 26, 5);
    c.board.glow(4, 0, 5);
    EXPECT_EQ(s.messageCalls(), 0);
    EXPECT_EQ(c.board.at(0, 5).glow, 0);
    EXPECT_EQ(s.colourOf(0, 5), Colour::Red);
}

TEST(Board, AGlowLastsItsTicksThenTheRestColourReturns) {
    Sim s;
    Program& c = s.program();
    c.board.glow(0, 5, 1);
    EXPECT_EQ(s.colourOf(0, 5), Colour::Yellow);
    c.fadeTick();
    EXPECT_EQ(s.colourOf(0, 5), Colour::Red);
    EXPECT_EQ(c.board.at(0, 5).glow, -1);

    c.board.glow(1, 7, 3);  // an empty slot lights its full-height frame
    EXPECT_EQ(s.colourOf(1, 7), Colour::Yellow);
    c.fadeTick();
    c.fadeTick();
    EXPECT_EQ(s.colourOf(1, 7), Colour::Yellow);
    c.fadeTick();
    EXPECT_EQ(s.colourOf(1, 7), Colour::Face);

    c.board.glow(-1, 9, 2);
    c.board.dim(-1, 0);
    EXPECT_EQ(s.colourOf(-1, 0), Colour::Face);
    EXPECT_EQ(c.board.temp().glow, -1);
}

TEST(Board, PausedFreezesHighlightsWhichThenFadeWithTheTimeLeft) {
    Sim s;
    Program& c = s.program();
    c.board.glow(0, 2, 3);
    c.fadeTick();
    c.trace.paused = true;
    for (int n = 0; n < 100; ++n) c.fadeTick();
    EXPECT_EQ(c.board.at(0, 2).glow, 2);
    EXPECT_EQ(s.colourOf(0, 2), Colour::Yellow);
    c.trace.paused = false;
    c.fadeTick();
    EXPECT_EQ(s.colourOf(0, 2), Colour::Yellow);
    c.fadeTick();
    EXPECT_EQ(s.colourOf(0, 2), Colour::Red);
}

TEST(Board, DimAllEndsEveryHighlight) {
    Sim s;
    Program& c = s.program();
    c.board.glow(0, 0, 50);
    c.board.glow(1, 25, 50);
    c.board.glow(2, 13, 50);
    c.board.glow(-1, 0, 50);
    c.board.dimAll();
    EXPECT_EQ(s.colourOf(0, 0), Colour::Red);
    EXPECT_EQ(s.colourOf(1, 25), Colour::Face);
    EXPECT_EQ(s.colourOf(2, 13), Colour::Face);
    EXPECT_EQ(s.colourOf(-1, 0), Colour::Face);
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 26; ++i) EXPECT_EQ(c.board.at(r, i).glow, -1);
    EXPECT_EQ(c.board.temp().glow, -1);
}

TEST(Board, TheFadeTickComesEvery50msOfProcessedTimeAndCoalesces) {
    Sim s;
    s.program().board.glow(0, 0, 2);
    const long ticks = s.ticks();
    s.sleep(500);  // a routine's own sleep: no tick runs meanwhile
    s.processMessages();
    EXPECT_EQ(s.ticks(), ticks + 1);  // ten ticks fell due, one arrives
    EXPECT_EQ(s.colourOf(0, 0), Colour::Yellow);
    s.idle(50);
    EXPECT_EQ(s.colourOf(0, 0), Colour::Red);
}

TEST(Board, RefusedExchangesDoNothingAtAll) {
    const int refused[][4] = {{0, 3, 0, 3}, {-1, 0, -1, 9}, {0, 0, 0, 26}, {0, -1, 0, 5},
                              {3, 0, 0, 0}, {0, 4, -2, 0},  {2, 25, 2, 25}};
    for (const auto& a : refused) {
        Sim s;
        s.program().board.exchange(a[0], a[1], a[2], a[3]);
        EXPECT_EQ(s.messageCalls(), 0);
        EXPECT_EQ(s.slept(), 0);
        EXPECT_EQ(s.exchanges(), "0");
        EXPECT_TRUE(s.sortedAndTidy());
        EXPECT_EQ(s.boardProblems(), "");
    }
}

TEST(Board, OnlyAnExchangeIntoTheTemporarySlotGoesUncounted) {
    struct Case {
        int a[4];
        const char* after;
    } cases[] = {
        {{0, 4, -1, 0}, "5"}, {{-1, 0, 0, 4}, "6"}, {{0, 4, 0, 7}, "6"}, {{1, 2, 0, 2}, "6"}, {{0, 9, -1, 3}, "5"},
    };
    for (const Case& k : cases) {
        Sim s;
        if (k.a[0] == -1) s.program().board.exchange(0, 4, -1, 0);  // something to bring back
        for (int n = 0; n < 5; ++n) s.program().board.exchanges.step();
        s.program().board.exchange(k.a[0], k.a[1], k.a[2], k.a[3]);
        EXPECT_EQ(s.exchanges(), k.after) << k.a[0] << "," << k.a[1] << "," << k.a[2] << "," << k.a[3];
        EXPECT_EQ(s.boardProblems(), "");
    }
}

TEST(Board, GlideFramesFollowTheHorizontalDistance) {
    struct Case {
        int r1, i1, r2, i2, frames;
    } cases[] = {
        {0, 5, 1, 5, 52},   {0, 3, 0, 4, 17},  {0, 3, 0, 5, 15},   {0, 0, 0, 5, 22},
        {0, 25, -1, 0, 15}, {0, 0, 0, 25, 93}, {0, 0, -1, 0, 102}, {2, 0, 1, 25, 93},
    };
    for (const Case& k : cases) {
        Sim s;
        s.program().board.exchange(k.r1, k.i1, k.r2, k.i2);
        EXPECT_EQ(s.glideTicks(), k.frames) << k.r1 << "," << k.i1 << " " << k.r2 << "," << k.i2;
        EXPECT_EQ(s.slept(), 0);
        // One 64 Hz tick per frame: neighbours last 0.27 s, straight down 0.81 s.
        EXPECT_EQ(s.now(), k.frames * kGlideTickMicros);
        EXPECT_EQ(s.messageCalls(), k.frames);
        EXPECT_EQ(s.boardProblems(), "");
    }
}

TEST(Board, NeighboursGlideWithTheirBottomsOnTheRow) {
    Sim s;
    PlainBar& p = s.barOf(0, 3);  // left 78, height 33
    PlainBar& q = s.barOf(0, 4);  // left 100, height 41
    ASSERT_EQ(p.left(), 78);
    ASSERT_EQ(q.left(), 100);
    std::vector<std::array<int, 4>> frames;
    s.at(sim::AtCall{1}, sim::Do{[&] { frames.push_back({p.left(), q.left(), p.bottom(), q.bottom()}); }});
    s.at(sim::AtCall{2}, sim::Do{[&] { frames.push_back({p.left(), q.left(), p.bottom(), q.bottom()}); }});
    s.program().board.exchange(0, 3, 0, 4);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], (std::array<int, 4>{78, 100, 233, 233}));
    EXPECT_EQ(frames[1], (std::array<int, 4>{79, 98, 233, 233}));
    EXPECT_EQ(p.left(), 100);
    EXPECT_EQ(q.left(), 78);
    EXPECT_EQ(s.program().board.at(0, 3).value, 5);
    EXPECT_EQ(s.program().board.at(0, 4).value, 4);
}

TEST(Board, ABarDropsIntoTheEmptySlotBelowAndTheFrameRises) {
    Sim s;
    PlainBar& red = s.barOf(0, 5);
    PlainBar& empty = s.barOf(1, 5);
    std::vector<int> lefts;
    for (long n = 1; n <= 52; ++n) s.at(sim::AtCall{n}, sim::Do{[&] { lefts.push_back(red.left()); }});
    s.program().board.exchange(0, 5, 1, 5);
    EXPECT_EQ(lefts, std::vector<int>(52, 122));
    EXPECT_EQ(red.bottom(), 465);
    EXPECT_EQ(empty.bottom(), 233);
    EXPECT_EQ(s.program().board.at(1, 5).value, 6);
    EXPECT_EQ(s.colourOf(1, 5), Colour::Red);
    EXPECT_EQ(s.boardProblems(), "");
}

TEST(Board, ALitBarKeepsItsGlowAndTimeAtItsNewSlot) {
    Sim s;
    Program& c = s.program();
    c.board.glow(0, 2, 2);
    c.trace.paused = true;  // keep the fade tick from counting during the glide
    c.board.exchange(0, 2, 0, 20);
    EXPECT_EQ(c.board.at(0, 20).glow, 2);
    EXPECT_EQ(s.colourOf(0, 20), Colour::Yellow);
    EXPECT_EQ(c.board.at(0, 2).glow, 0);  // slot 20's untouched start value came along
    c.trace.paused = false;
    c.fadeTick();
    c.fadeTick();
    EXPECT_EQ(s.colourOf(0, 20), Colour::Red);
    EXPECT_EQ(s.boardProblems(), "");
}

TEST(Board, SilentExchangesJumpUncountedAndProcessMessagesOnce) {
    Sim s;
    s.program().mode.setSilent(true);
    s.program().views.board.exchanges->setCaption("???");
    s.program().board.exchange(0, 0, 0, 25);
    EXPECT_EQ(s.exchanges(), "???");
    EXPECT_EQ(s.messageCalls(), 1);
    EXPECT_EQ(s.slept(), 0);
    EXPECT_EQ(s.barOf(0, 0).height(), 8 * 26 + 1);
    EXPECT_EQ(s.boardProblems(), "");
}

}  // namespace
}  // namespace varno
