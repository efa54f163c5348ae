// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/event_loop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace varno {

namespace {
// What the window system sends a window when the user acts on it. Qt makes
// the widgets' own events from these once they reach the window.
bool IsUserInput(const QObject* receiver, const QEvent* event) {
    if (event->type() == QEvent::Shortcut) return true;  // sent to a widget directly
    if (!receiver->isWindowType()) return false;
    return event->isInputEvent() || event->type() == QEvent::Leave || event->type() == QEvent::Close;
}
}  // namespace

HeldInput::HeldInput() { QCoreApplication::instance()->installEventFilter(this); }

HeldInput::~HeldInput() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void HeldInput::setHolding(bool on) {
    holding_ = on;
    // Should the run end before it processes messages again, the main loop
    // hands the input over.
    if (!on && !held_.empty() && !deliveryPosted_) {
        deliveryPosted_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                deliveryPosted_ = false;
                if (!holding_) deliver();
            },
            Qt::QueuedConnection);
    }
}

void HeldInput::deliver() {
    // One at a time from the front: what a delivered click starts may
    // process messages itself, and must find the rest in order.
    while (!held_.empty()) {
        Held h = std::move(held_.front());
        held_.pop_front();
        if (h.receiver) QCoreApplication::sendEvent(h.receiver, h.event.get());
    }
}

bool HeldInput::eventFilter(QObject* receiver, QEvent* event) {
    if (!holding_ || !IsUserInput(receiver, event)) return false;
    held_.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
    // Not taken by the window yet; the copy is what will be.
    event->ignore();
    return true;
}

QtToolkit::QtToolkit(QWidget* window, VirtualClock* virtualClock, std::function<void()> fadeTick,
                     std::function<bool()> hasWork)
    : window_(window), virtual_(virtualClock), fadeTick_(std::move(fadeTick)), hasWork_(std::move(hasWork)) {
    realClock_.start();
    fadeTimer_ = new QTimer(window_);
    fadeTimer_->setObjectName(QStringLiteral("fadeTimer"));
    fadeTimer_->setInterval(realMs(kFadeTickMicros));
    QObject::connect(fadeTimer_, &QTimer::timeout, window_, [this] { fadeTimerFired(); });
    // Only wakes a pause at its end; kept, as pauses come ten times a second.
    wake_ = new QTimer(window_);
    wake_->setSingleShot(true);
    wake_->setTimerType(Qt::PreciseTimer);
}

QtToolkit::~QtToolkit() { fadeTimer_->stop(); }

void QtToolkit::setSpeed(double factor) {
    // The clock reads on from where it stands.
    const Micros at = now();
    speed_ = factor;
    realClock_.restart();
    realOrigin_ = at;
    fadeTimer_->setInterval(realMs(kFadeTickMicros));
}

int QtToolkit::realMs(Micros span) const { return RealMs(span, speed_); }

void QtToolkit::startFading() {
    if (virtual_) return;
    fadeOrigin_ = now();
    fadeTimer_->start();
}

void QtToolkit::fadeTimerFired() {
    // After a restart in phase the first interval was shorter; from here on
    // the timer keeps its beat, deferred tick or not.
    const int interval = realMs(kFadeTickMicros);
    if (fadeTimer_->interval() != interval) fadeTimer_->setInterval(interval);
    if (!hasWork_()) {
        // Nothing to count down (a tick would change nothing): no reason to
        // wake up 20 times a second.
        fadeTimer_->stop();
        return;
    }
    if (input_.holding()) {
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

void QtToolkit::restartFadingInPhase() { fadeTimer_->start(realMs(UntilNextFadeBeat(now(), fadeOrigin_))); }

void QtToolkit::processMessages() {
    if (virtual_) {
        if (virtual_->takeFadeTick()) fadeTick_();
    } else if (fadeDeferred_) {
        fadeDeferred_ = false;
        fadeTick_();
    }
    if (beforeMessages_) beforeMessages_();
    resumeFading();
    input_.deliver();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

Micros QtToolkit::now() {
    if (virtual_) return virtual_->now();
    return realOrigin_ + static_cast<Micros>(static_cast<double>(realClock_.nsecsElapsed()) * speed_ / 1000.0);
}

void QtToolkit::sleep(int ms) { wait(Wait::Pause, PauseEnd(now(), ms)); }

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
    input_.setHolding(true);
    for (Micros left = deadline - now(); left > 0; left = deadline - now()) {
        wake_->start(realMs(left));
        // Input is held until the program processes its messages; everything
        // else, paint and accessibility calls among it, is served now.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    wake_->stop();
    input_.setHolding(false);
}

void QtToolkit::closeWindow() { window_->close(); }

}  // namespace varno
