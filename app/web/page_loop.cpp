// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/web/page_loop.h"

#include <optional>

#include "app/web/bridge.h"

namespace varno::web {

PageLoop::PageLoop(double speed, bool virtualClock) : speed_(speed), virtual_(virtualClock) {
    // The fade beat counts from the page's start, as the window's from its
    // creation.
    fadeOrigin_ = now();
}

Micros PageLoop::now() {
    if (virtual_) return clock_.now();
    return static_cast<Micros>(page::Now() * 1000.0 * speed_);
}

int PageLoop::realMs(Micros span) const { return RealMs(span, speed_); }

void PageLoop::processMessages() {
    hooks_.beforeMessages();
    if (virtual_ ? clock_.takeFadeTick() : page::TakeFade()) {
        fadeArmed_ = false;
        hooks_.fadeTick();
    }
    // One at a time from the front: what a delivered input does may process
    // messages itself, and must find the rest in order.
    while (const std::optional<Input> input = page::TakeInput()) hooks_.deliver(*input);
    resumeFading();
    yieldToPage();
}

void PageLoop::yieldToPage() {
    if (opening_) return;
    // On the virtual clock the page only needs to stay responsive, not to
    // see every frame: a turn every few milliseconds of real time is enough,
    // and a whole run then takes a fraction of a second.
    if (virtual_) {
        const double real = page::Now();
        if (real - lastYield_ < 8.0) return;
        lastYield_ = real;
    }
    page::Yield();
}

void PageLoop::sleep(int ms) { waitUntil(PauseEnd(now(), ms), WaitKind::Pause); }

void PageLoop::awaitGlideTick(Micros tick) { waitUntil(tick, WaitKind::GlideFrame); }

void PageLoop::waitUntil(Micros deadline, WaitKind kind) {
    if (virtual_) {
        if (const int hold = page::TestHold(kind, static_cast<double>(deadline - now()) / 1000.0)) page::Sleep(hold);
        clock_.advanceTo(deadline);
        yieldToPage();
        return;
    }
    // Browser timers may fire early by a rounding or late when busy; the
    // deadline, not the timer, ends the pause.
    for (Micros left = deadline - now(); left > 0; left = deadline - now()) page::Sleep(realMs(left));
}

void PageLoop::fadeTimerFired() {
    fadeArmed_ = false;
    hooks_.fadeTick();
    resumeFading();
}

void PageLoop::afterInput() {
    hooks_.beforeMessages();
    if (!virtual_ && page::TakeFade()) fadeTimerFired();
    resumeFading();
}

void PageLoop::resumeFading() {
    if (virtual_ || fadeArmed_ || !hooks_.fadeHasWork()) return;
    fadeArmed_ = true;
    page::ArmFade(realMs(UntilNextFadeBeat(now(), fadeOrigin_)));
}

}  // namespace varno::web
