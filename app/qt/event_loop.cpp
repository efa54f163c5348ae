// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/event_loop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

namespace varno {

namespace {
// A mouse event whose double-click mark can be read and set: the press
// that makes a double click is marked so, and the window passes it over
// (the widget gets the double click instead).
class MouseEvent final : public QMouseEvent {
public:
    using QMouseEvent::QMouseEvent;
    explicit MouseEvent(const QMouseEvent& e) : QMouseEvent(e) {}
    bool doubleClick() const { return m_doubleClick; }
    void setDoubleClick(bool on) { m_doubleClick = on; }
};

// A pointer event's point shares its data with the pointing device's own
// record, which the next pointer event rewrites (state, scene and global
// position): a copy kept for later would be handed back with a later
// event's point, a release on Finish with the place of the press before
// it, say, which then misses the button. So a pointer event is kept as its
// values and made again when it is handed back, as Qt makes it from the
// window system's just before it sends it.
std::function<std::unique_ptr<QEvent>()> Keep(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            const auto& e = static_cast<const QMouseEvent&>(event);
            return [type = e.type(), pos = e.position(), scene = e.scenePosition(), global = e.globalPosition(),
                    button = e.button(), buttons = e.buttons(), modifiers = e.modifiers(), source = e.source(),
                    device = e.pointingDevice(), time = e.timestamp(), doubleClick = MouseEvent(e).doubleClick()] {
                auto m =
                    std::make_unique<MouseEvent>(type, pos, scene, global, button, buttons, modifiers, source, device);
                m->setTimestamp(time);
                m->setDoubleClick(doubleClick);
                return std::unique_ptr<QEvent>(std::move(m));
            };
        }
        case QEvent::Enter: {
            const auto& e = static_cast<const QEnterEvent&>(event);
            return [pos = e.position(), scene = e.scenePosition(), global = e.globalPosition(),
                    device = e.pointingDevice(), time = e.timestamp()] {
                auto m = std::make_unique<QEnterEvent>(pos, scene, global, device);
                m->setTimestamp(time);
                return std::unique_ptr<QEvent>(std::move(m));
            };
        }
        case QEvent::Wheel: {
            const auto& e = static_cast<const QWheelEvent&>(event);
            return [pos = e.position(), global = e.globalPosition(), pixels = e.pixelDelta(), angle = e.angleDelta(),
                    buttons = e.buttons(), modifiers = e.modifiers(), phase = e.phase(), inverted = e.inverted(),
                    source = e.source(), device = e.pointingDevice(), time = e.timestamp()] {
                auto m = std::make_unique<QWheelEvent>(pos, global, pixels, angle, buttons, modifiers, phase, inverted,
                                                       source, device);
                m->setTimestamp(time);
                return std::unique_ptr<QEvent>(std::move(m));
            };
        }
        default: {
            // Keys, leaving, closing and shortcuts carry no point. (Touch
            // and tablet events would share theirs; no window of this
            // program is given them by X11 without such a device.)
            std::shared_ptr<QEvent> copy(event.clone());
            return [copy] { return std::unique_ptr<QEvent>(copy->clone()); };
        }
    }
}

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
        if (!h.receiver) continue;
        const std::unique_ptr<QEvent> event = h.remake();
        QCoreApplication::sendEvent(h.receiver, event.get());
    }
}

bool HeldInput::eventFilter(QObject* receiver, QEvent* event) {
    if (!holding_ || !IsUserInput(receiver, event)) return false;
    held_.push_back({receiver, Keep(*event)});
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
