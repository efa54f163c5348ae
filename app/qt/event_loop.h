// SPDX-License-Identifier: GPL-3.0-or-later
// The message loop and the clock of the window: the Qt side of the port's
// "process messages", "sleep", "wait for the next glide tick" and the fade
// tick's timer.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include "port/port.h"

class QEvent;
class QTimer;
class QWidget;

namespace varno {

// Takes the window system's input (mouse, keys, shortcuts, close requests)
// while the program is in a pause and hands it back, in order, at the
// program's next message processing. Qt's own way, processing events with
// ExcludeUserInputEvents, is no use here: on X11 the input it sets aside is
// only handed out once the next X event arrives, so a click at a stop could
// wait for ever.
class HeldInput final : public QObject {
public:
    HeldInput();
    ~HeldInput() override;
    void setHolding(bool on);
    bool holding() const { return holding_; }
    // Sends what was held to where it was going, oldest first.
    void deliver();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    struct Held {
        QPointer<QObject> receiver;
        // Makes the event as it arrived, at the moment it is handed back.
        std::function<std::unique_ptr<QEvent>()> remake;
    };
    std::deque<Held> held_;
    bool holding_ = false;
    bool deliveryPosted_ = false;
};

// The message loop and the clock of the real window. With the real clock a
// pause blocks the program, not the window: paint and accessibility requests
// are served at once, while input (held by HeldInput) and the fade tick wait
// for the program's next message processing, where they would have landed
// had the thread really slept. With a virtual clock (tests, the recorder) pauses take no
// real time and the fade tick follows virtual time.
class QtToolkit final : public Toolkit {
public:
    enum class Wait { Pause, GlideTick };
    // Called at every pause with its kind and the clock's readings at its
    // start and at its end.
    using WaitHook = std::function<void(Wait kind, Micros from, Micros to)>;

    // `fadeTick` is the program's fade tick; `hasWork` says whether a tick
    // would change anything (not when no highlight is left, nor while the
    // run is paused and they are frozen): only then does the real clock's
    // fade timer run.
    QtToolkit(QWidget* window, VirtualClock* virtualClock, std::function<void()> fadeTick,
              std::function<bool()> hasWork);
    ~QtToolkit() override;

    void processMessages() override;
    Micros now() override;
    void sleep(int ms) override;
    void awaitGlideTick(Micros tick) override;
    void closeWindow() override;

    // Runs before every message processing, while the model is consistent.
    void setBeforeMessages(std::function<void()> hook) { beforeMessages_ = std::move(hook); }
    void setWaitHook(WaitHook hook) { waitHook_ = std::move(hook); }
    // Runs the real clock `factor` times as fast: every pause, glide frame
    // and fade tick lasts 1/factor of its time. For tests that need the real
    // pauses' mechanism without their length.
    void setSpeed(double factor);
    // Starts the fade timer (real clock only); the window calls it once it is built.
    void startFading();
    // Restarts the fade timer, on its old beat, if it stopped and now has
    // work again; called at every message processing and after every click.
    void resumeFading();
    QTimer* fadeTimer() const { return fadeTimer_; }
    bool blocked() const { return input_.holding(); }

private:
    void wait(Wait kind, Micros until);
    void blockUntil(Micros deadline);
    void fadeTimerFired();
    void restartFadingInPhase();
    // Milliseconds of the real clock that `span` of the program's time takes.
    int realMs(Micros span) const;

    QWidget* window_;
    VirtualClock* virtual_;
    std::function<void()> fadeTick_;
    std::function<bool()> hasWork_;
    std::function<void()> beforeMessages_;
    WaitHook waitHook_;
    QTimer* fadeTimer_ = nullptr;
    QTimer* wake_ = nullptr;
    QElapsedTimer realClock_;
    Micros fadeOrigin_ = 0;
    double speed_ = 1.0;
    Micros realOrigin_ = 0;
    HeldInput input_;
    bool fadeDeferred_ = false;
};

}  // namespace varno
