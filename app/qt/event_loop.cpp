// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/event_loop.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace varno {

QtToolkit::QtToolkit(QWidget* window, VirtualClock* virtualClock, std::function<void()> fadeTick,
                     std::function<bool()> hasWork)
    : window_(window), virtual_(virtualClock), fadeTick_(std::move(fadeTick)), hasWork_(std::move(hasWork)) {
    realClock_.start();
    fadeTimer_ = new QTimer(window_);
    fadeTimer_->setObjectName(QStringLiteral("fadeTimer"));
    fadeTimer_->setInterval(static_cast<int>(kFadeTickMicros / 1000));
    QObject::connect(fadeTimer_, &QTimer::timeout, window_, [this] { fadeTimerFired(); });
    // Only wakes a pause at its end; kept, as pauses come ten times a second.
    wake_ = new QTimer(window_);
    wake_->setSingleShot(true);
    wake_->setTimerType(Qt::PreciseTimer);
}

QtToolkit::~QtToolkit() { fadeTimer_->stop(); }

void QtToolkit::startFading() {
    if (virtual_) return;
    fadeOrigin_ = now();
    fadeTimer_->start();
}

void QtToolkit::fadeTimerFired() {
    // After a restart in phase the first interval was shorter; from here on
    // the timer keeps its beat, deferred tick or not.
    const int interval = static_cast<int>(kFadeTickMicros / 1000);
    if (fadeTimer_->interval() != interval) fadeTimer_->setInterval(interval);
    if (!hasWork_()) {
        // Nothing to count down (a tick would change nothing): no reason to
        // wake up 20 times a second.
        fadeTimer_->stop();
        return;
    }
    if (blocked_) {
        // The program is in a pause: the tick lands at its next message
        // processing, and ticks that fall due meanwhile arrive as one.
        fadeDeferred_ = true;
        return;
    }
    fadeTick_();
    if (!hasWork_()) fadeTimer_->stop();
}

void QtToolkit::resumeFading() {
    if (!virtual_ && !fadeTimer_->isActive() && hasWork_()) restartFadingInPhase();
}

void QtToolkit::restartFadingInPhase() {
    // Resume on the timer's old beat, so a highlight lasts as long as it
    // would have had the timer never stopped.
    const Micros since = now() - fadeOrigin_;
    const Micros next = (since / kFadeTickMicros + 1) * kFadeTickMicros - since;
    fadeTimer_->start(static_cast<int>((next + 999) / 1000));
}

void QtToolkit::processMessages() {
    if (virtual_) {
        if (virtual_->takeFadeTick()) fadeTick_();
    } else if (fadeDeferred_) {
        fadeDeferred_ = false;
        fadeTick_();
    }
    if (beforeMessages_) beforeMessages_();
    resumeFading();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

Micros QtToolkit::now() { return virtual_ ? virtual_->now() : realClock_.nsecsElapsed() / 1000; }

void QtToolkit::sleep(int ms) { wait(Wait::Pause, now() + Micros{ms} * 1000); }

void QtToolkit::awaitGlideTick(Micros tick) { wait(Wait::GlideTick, tick); }

void QtToolkit::wait(Wait kind, Micros until) {
    if (waitHook_) waitHook_(kind, now(), until);
    if (virtual_) virtual_->advanceTo(until);
    else blockUntil(until);
}

void QtToolkit::blockUntil(Micros deadline) {
    if (deadline <= now()) return;
    // What a screen reader asks during the pause must already be current.
    if (beforeMessages_) beforeMessages_();
    blocked_ = true;
    for (Micros left = deadline - now(); left > 0; left = deadline - now()) {
        wake_->start(static_cast<int>((left + 999) / 1000));
        // Input stays queued (on X11 and Wayland alike) until the program
        // processes its messages; everything else, paint and accessibility
        // calls among it, is served now.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
    wake_->stop();
    blocked_ = false;
}

void QtToolkit::closeWindow() { window_->close(); }

}  // namespace varno
