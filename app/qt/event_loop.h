// SPDX-License-Identifier: GPL-3.0-or-later
// The message loop and the clock of the window: the Qt side of the port's
// "process messages", "sleep", "wait for the next glide tick" and the fade
// tick's timer.
#pragma once

#include <functional>

#include <QElapsedTimer>

#include "toolkit/toolkit.h"

class QTimer;
class QWidget;

namespace varno {

// The message loop and the clock of the real window. With the real clock a
// pause blocks the program, not the window: paint and accessibility requests
// are served at once, while input and the fade tick wait for the program's
// next message processing, where they would have landed had the thread
// really slept. With a virtual clock (tests, the recorder) pauses take no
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
    // Starts the fade timer (real clock only); the window calls it once it is built.
    void startFading();
    // Restarts the fade timer, on its old beat, if it stopped and now has
    // work again; called at every message processing and after every click.
    void resumeFading();
    QTimer* fadeTimer() const { return fadeTimer_; }
    bool blocked() const { return blocked_; }

private:
    void wait(Wait kind, Micros until);
    void blockUntil(Micros deadline);
    void fadeTimerFired();
    void restartFadingInPhase();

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
    bool blocked_ = false;
    bool fadeDeferred_ = false;
};

}  // namespace varno
