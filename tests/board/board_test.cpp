// SPDX-License-Identifier: GPL-3.0-or-later
// The board: its counting, drawing and gliding as the run mode says, on a
// board of its own; then reads, highlights, the fade tick and exchanges as
// the program's board shows them.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/headless.h"
#include "board/board.h"
#include "port/clock.h"
#include "port/run_mode.h"
#include "sim/sim.h"

namespace varno {
namespace {

using sim::Sim;

// Where the board alone puts its slots: not the window's places, which the
// board must not depend on.
constexpr SlotPlace kTempPlace{400, 500};
SlotPlace PlaceOf(int row, int index) { return {10 * index, 100 * (row + 1)}; }

// The board alone: plain bars and labels at places of the test's own, a run
// mode the test sets, and a toolkit that only counts what the board asks of
// it. The board must count, draw and wait as the mode says, whatever the
// window's layout.
struct BoardAlone {
    struct CountingToolkit final : Toolkit {
        VirtualClock clock;
        long messages = 0;
        void processMessages() override { ++messages; }
        Micros now() override { return clock.now(); }
        void sleep(int ms) override { clock.sleep(ms); }
        void awaitGlideTick(Micros tick) override { clock.awaitGlideTick(tick); }
        void closeWindow() override {}
    };

    BoardAlone() {
        for (int r = 0; r < kRows; ++r)
            for (int i = 0; i < kCols; ++i) {
                const SlotPlace at = PlaceOf(r, i);
                const int height = r == kRowBeingSorted ? i + 1 : 50;
                views.places[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)] = at;
                views.bar({r, i}) = &bars.emplace_back(at.left, at.bottom - height, height, Colour::Red);
            }
        views.tempPlace = kTempPlace;
        views.tempBar = &bars.emplace_back(kTempPlace.left, kTempPlace.bottom - 50, 50, Colour::Face);
        views.comparisons = &comparisons;
        views.exchanges = &exchanges;
        // Written by nobody but the board from here on.
        comparisons.setCaption("-");
        exchanges.setCaption("-");
        board.emplace(toolkit, mode, views);
    }

    // The bar made for slot (row, index), wherever it stands now.
    PlainBar& bar(int row, int index) { return static_cast<PlainBar&>(*views.bar({row, index})); }

    CountingToolkit toolkit;
    RunMode mode;
    PlainLabel comparisons, exchanges;
    std::deque<PlainBar> bars;
    BoardViews views;
    std::optional<Board> board;
};

// Counted runs add up comparisons and exchanges (a move into the temporary
// slot is no exchange); drawn runs show them and move the bars; shown runs
// glide, frame by frame on the glide clock. A replay counts unseen, a given-up
// run neither counts nor draws, and a silent or finished run jumps uncounted.
TEST(Board, CountsDrawsAndGlidesAsTheRunModeSays) {
    struct Case {
        const char* name;
        void (*set)(RunMode&);
        bool counted, drawn, shown;
    } cases[] = {
        {"shown", [](RunMode&) {}, true, true, true},
        {"silent", [](RunMode& m) { m.setSilent(true); }, false, true, false},
        {"finish asked for", [](RunMode& m) { m.requestFinish(); }, false, true, false},
        {"replayed", [](RunMode& m) { m.replay(); }, true, false, false},
        {"given up", [](RunMode& m) { m.abandon(); }, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardAlone t;
        c.set(t.mode);
        ASSERT_EQ(t.mode.counted(), c.counted);
        ASSERT_EQ(t.mode.drawn(), c.drawn);
        ASSERT_EQ(t.mode.shown(), c.shown);
        Board& b = *t.board;

        EXPECT_EQ(b.countedRead(0, 3), 4);
        b.exchange(0, 0, 0, 1);
        b.exchange(0, 2, kTempRow, 0);
        const std::optional<long long> one = c.counted ? 1 : 0;
        EXPECT_EQ(b.comparisons.value(), one);
        EXPECT_EQ(b.exchanges.value(), one);
        EXPECT_EQ(t.comparisons.caption(), c.counted && c.drawn ? "1" : "-");
        EXPECT_EQ(t.exchanges.caption(), c.counted && c.drawn ? "1" : "-");

        // The values trade places in every mode; the bars follow them only
        // where the run is drawn.
        EXPECT_EQ(b.at(0, 0).value, 2);
        EXPECT_EQ(b.at(0, 1).value, 1);
        EXPECT_EQ(b.temp().value, 3);
        EXPECT_EQ(b.at(0, 2).value, 0);
        EXPECT_EQ(t.bar(0, 0).left(), c.drawn ? PlaceOf(0, 1).left : PlaceOf(0, 0).left);
        EXPECT_EQ(t.bar(0, 2).left(), c.drawn ? kTempPlace.left : PlaceOf(0, 2).left);
        EXPECT_EQ(t.bar(0, 2).bottom(), c.drawn ? kTempPlace.bottom : PlaceOf(0, 2).bottom);

        // A shown exchange waits for one glide tick a frame; a drawn one
        // jumps in one message turn; an unseen one neither waits nor draws.
        const long frames = GlideFrames(10) + GlideFrames(kTempPlace.left - PlaceOf(0, 2).left);
        EXPECT_EQ(t.toolkit.messages, c.shown ? frames : c.drawn ? 2 : 0);
        EXPECT_EQ(t.toolkit.now(), c.shown ? GlideFrames(10) * kGlideTickMicros +
                                                 GlideFrames(kTempPlace.left - PlaceOf(0, 2).left) * kGlideTickMicros
                                           : 0);
    }
}

// What Back puts back: every slot, its light and its bar, and both counts,
// unknown ones included; drawn only while the run is.
TEST(Board, AStateTakenIsRestoredWholeAndDrawnOnlyOnStage) {
    BoardAlone t;
    t.board->glow(0, 4, 3);
    t.board->exchange(0, 4, 1, 4);
    t.board->countedRead(0, 0);
    const BoardState kept = t.board->state();

    t.board->exchange(0, 0, 0, 25);
    t.board->exchange(1, 4, kTempRow, 0);
    t.board->dimAll();
    t.board->exchanges.forget();
    ASSERT_NE(t.board->state(), kept);

    t.mode.replay();
    const long messages = t.toolkit.messages;
    t.board->restore(kept);
    EXPECT_EQ(t.board->state(), kept);
    EXPECT_EQ(t.exchanges.caption(), "???") << "off stage the label keeps what it showed";
    EXPECT_EQ(t.bar(0, 0).left(), PlaceOf(0, 25).left) << "off stage no bar moves";

    t.mode.comeOnStage();
    t.board->draw();
    EXPECT_EQ(t.toolkit.messages, messages) << "restoring and drawing process no messages";
    EXPECT_EQ(t.comparisons.caption(), "1");
    EXPECT_EQ(t.exchanges.caption(), "1");
    for (int i = 0; i < kCols; ++i) EXPECT_EQ(t.bar(0, i).left(), PlaceOf(i == 4 ? 1 : 0, i).left) << i;
    EXPECT_EQ(t.bar(0, 4).bottom(), PlaceOf(1, 4).bottom);
    EXPECT_EQ(t.bar(0, 4).colour(), Colour::Yellow) << "still lit where it was kept";
    EXPECT_EQ(t.bar(1, 4).bottom(), PlaceOf(0, 4).bottom);
    EXPECT_EQ(t.bar(1, 4).colour(), Colour::Face);
}

// The fade timer rests while nothing is lit: a fresh board counts as lit
// until its first beat, and a glow until it has faded or been dimmed.
TEST(Board, AnyLitHoldsUntilTheLastGlowHasFaded) {
    BoardAlone t;
    EXPECT_TRUE(t.board->anyLit());
    t.board->fadeTick();
    EXPECT_FALSE(t.board->anyLit());
    t.board->glow(2, 7, 2);
    EXPECT_TRUE(t.board->anyLit());
    t.board->fadeTick();
    EXPECT_TRUE(t.board->anyLit());
    t.board->fadeTick();
    EXPECT_FALSE(t.board->anyLit());
    EXPECT_EQ(t.bar(2, 7).colour(), Colour::Face);
    t.board->glow(kTempRow, 0, 5);
    EXPECT_TRUE(t.board->anyLit());
    t.board->dim(kTempRow, 0);
    EXPECT_FALSE(t.board->anyLit());
}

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
