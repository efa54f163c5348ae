// SPDX-License-Identifier: GPL-3.0-or-later
// The real clock's pauses: the program is blocked, the window is not.
// Painting and requests that come as posted events (which is how the
// accessibility bridge hands a screen reader's calls to the window) are
// served during the pause; input and the fade tick wait for the program's
// next message processing, where they landed when the thread really slept.
// These pauses are the toolkit's own and short; no routine's pause is slept.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include "app/qt/main_window.h"
#include "board/board.h"
#include "paint_counter.h"

namespace varno::guitest {
namespace {

// Stands in for a screen reader's call: notes whether the program was in a
// pause when the call was served.
class Probe final : public QObject {
public:
    explicit Probe(const QtToolkit& tk) : tk_(tk) {}
    int served = 0;
    int servedInPause = 0;

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        ++served;
        if (tk_.blocked()) ++servedInPause;
        return true;
    }

private:
    const QtToolkit& tk_;
};

class RealClock : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
    }
    template <class W>
    W* find(const char* name) {
        return window->findChild<W*>(QString::fromUtf8(name));
    }
    // A click as the window system delivers one: queued, not sent.
    void queueClick(QWidget* w) {
        const QPointF local = w->mapTo(window.get(), w->rect().center());
        const QPointF global = window->mapToGlobal(local);
        QWindow* win = window->windowHandle();
        QWindowSystemInterface::handleMouseEvent(win, local, global, Qt::LeftButton, Qt::LeftButton,
                                                 QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent(win, local, global, Qt::NoButton, Qt::LeftButton,
                                                 QEvent::MouseButtonRelease);
    }
    std::unique_ptr<MainWindow> window;
};

TEST_F(RealClock, APauseServesPaintAndCallsButHoldsInputAndTheFadeTick) {
    Program& prog = window->program();
    QtToolkit& tk = window->toolkit();
    Probe probe(tk);
    PaintCounter paints;
    QWidget* moved = static_cast<QtBar*>(prog.board.at(0, 7).bar)->frame();
    moved->installEventFilter(&paints);
    prog.board.glow(0, 3, 1);  // ends at the next fade tick
    ASSERT_EQ(prog.board.at(0, 3).glow, 1);

    // All of this is pending when the pause begins.
    queueClick(find<QPushButton>("pause"));  // Pause
    QCoreApplication::postEvent(&probe, new QEvent(QEvent::User));
    prog.board.at(0, 7).bar->setTop(static_cast<QtBar*>(prog.board.at(0, 7).bar)->top() - 5);
    const int paintsBefore = paints.paints;
    // Later calls too, and the fade timer fires at least twice meanwhile.
    QTimer::singleShot(40, &probe, [&] { QCoreApplication::postEvent(&probe, new QEvent(QEvent::User)); });
    tk.sleep(150);

    EXPECT_EQ(probe.served, 2);
    EXPECT_EQ(probe.servedInPause, 2);
    EXPECT_GT(paints.paints, paintsBefore) << "the moved bar was repainted during the pause";
    EXPECT_FALSE(prog.trace.paused) << "the click waits for the program";
    EXPECT_TRUE(find<QPushButton>("pause")->isEnabled());
    EXPECT_EQ(prog.board.at(0, 3).glow, 1) << "no fade tick inside a pause";

    tk.processMessages();
    EXPECT_TRUE(prog.trace.paused) << "the click lands at the next message processing";
    EXPECT_FALSE(find<QPushButton>("pause")->isEnabled());
    EXPECT_EQ(prog.board.at(0, 3).glow, -1) << "the ticks that fell due arrive, as one";
    moved->removeEventFilter(&paints);
}

TEST_F(RealClock, APauseLastsItsLengthAndAGlideItsTicks) {
    QtToolkit& tk = window->toolkit();
    const Micros t0 = tk.now();
    tk.sleep(30);
    EXPECT_GE(tk.now() - t0, 30'000);
    const Micros t1 = tk.now();
    tk.awaitGlideTick(t1 - 1);  // a tick already past: no wait at all
    EXPECT_LT(tk.now() - t1, 5'000);
}

TEST_F(RealClock, TheFadeTimerSleepsWhileNothingIsLit) {
    Program& prog = window->program();
    QTimer* timer = window->toolkit().fadeTimer();
    const auto tick = [&] { QMetaObject::invokeMethod(timer, "timeout"); };
    // Every slot starts with a highlight that the first tick ends; on a busy
    // machine the real first tick may have come while the window was shown.
    if (timer->isActive()) tick();
    EXPECT_FALSE(prog.board.anyLit());
    EXPECT_FALSE(timer->isActive());

    prog.board.glow(0, 5, 2);  // lights, then processes messages
    EXPECT_TRUE(timer->isActive());
    tick();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(prog.board.at(0, 5).glow, 1);
    tick();
    EXPECT_EQ(prog.board.at(0, 5).glow, -1);
    EXPECT_FALSE(timer->isActive());
}

TEST_F(RealClock, AFadeTimerRestartedInPhaseKeepsItsBeatThroughAPause) {
    Program& prog = window->program();
    QTimer* timer = window->toolkit().fadeTimer();
    QMetaObject::invokeMethod(timer, "timeout");  // nothing lit: it stops
    ASSERT_FALSE(timer->isActive());
    prog.board.glow(0, 5, 5);  // restarts it for what is left of the beat
    ASSERT_TRUE(timer->isActive());
    window->toolkit().sleep(120);  // its first shot lands in the pause, deferred
    EXPECT_EQ(timer->interval(), 50) << "not firing every few milliseconds during pauses";
    EXPECT_EQ(prog.board.at(0, 5).glow, 5);
}

TEST_F(RealClock, TheFadeTimerRestsWhileThePauseFreezesHighlights) {
    Program& prog = window->program();
    QTimer* timer = window->toolkit().fadeTimer();
    const auto tick = [&] { QMetaObject::invokeMethod(timer, "timeout"); };
    tick();
    prog.board.glow(0, 5, 2);
    ASSERT_TRUE(timer->isActive());

    QTest::mouseClick(find<QPushButton>("pause"), Qt::LeftButton);  // Pause, outside a run
    ASSERT_TRUE(prog.trace.paused);
    tick();
    EXPECT_EQ(prog.board.at(0, 5).glow, 2) << "frozen";
    EXPECT_FALSE(timer->isActive()) << "nothing for it to do while paused";

    QTest::mouseClick(find<QPushButton>("continue"), Qt::LeftButton);  // Continue
    ASSERT_FALSE(prog.trace.paused);
    EXPECT_TRUE(timer->isActive()) << "the highlight fades again";
    tick();
    tick();
    EXPECT_EQ(prog.board.at(0, 5).glow, -1);
    EXPECT_FALSE(timer->isActive());
}

}  // namespace
}  // namespace varno::guitest
