// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/web/page_loop.h"

#include <emscripten/emscripten.h>

// Each call into the page beside its JavaScript (VarnoPage is site/page.js).
// clang-format reads the bodies as C++ and splits === and !==: they use ==.
EM_JS(double, varno_page_now, (), { return performance.now(); });
// The oldest input the page holds, if any: 1 and its kind and argument.
EM_JS(int, varno_page_take_input, (int* kind, int* arg), {
    const input = VarnoPage.takeInput();
    if (!input) return 0;
    HEAP32[kind >> 2] = input[0];
    HEAP32[arg >> 2] = input[1];
    return 1;
});
EM_JS(int, varno_page_take_fade, (), { return VarnoPage.takeFade(); });
EM_JS(void, varno_page_arm_fade, (int ms), { VarnoPage.armFade(ms); });
// A test's look at every wait on the virtual clock (its kind, page_facts.h,
// and its length); returns how many real milliseconds to hold the page
// still there, 0 for none.
EM_JS(int, varno_page_wait_hook, (int kind, double ms),
      { return typeof varnoWaitHook == 'function' ? varnoWaitHook(kind, ms) : 0; });
// The two that suspend the module until a browser timer, or the browser's
// next task, wakes it (named to Asyncify in CMakeLists.txt).
EM_JS(void, varno_page_sleep, (int ms),
      { Asyncify.handleSleep(function(wakeUp) { VarnoPage.pauseTask(ms, wakeUp); }); });
EM_JS(void, varno_page_yield, (), { Asyncify.handleSleep(function(wakeUp) { VarnoPage.yieldTask(wakeUp); }); });

namespace varno::web {

PageLoop::PageLoop(double speed, bool virtualClock) : speed_(speed), virtual_(virtualClock) {
    // The fade beat counts from the page's start, as the window's from its
    // creation.
    fadeOrigin_ = now();
}

Micros PageLoop::now() {
    if (virtual_) return clock_.now();
    return static_cast<Micros>(varno_page_now() * 1000.0 * speed_);
}

int PageLoop::realMs(Micros span) const { return RealMs(span, speed_); }

void PageLoop::processMessages() {
    hooks_.beforeMessages();
    if (virtual_ ? clock_.takeFadeTick() : varno_page_take_fade() != 0) {
        fadeArmed_ = false;
        hooks_.fadeTick();
    }
    // One at a time from the front: what a delivered input does may process
    // messages itself, and must find the rest in order.
    for (int kind = 0, arg = 0; varno_page_take_input(&kind, &arg);)
        hooks_.deliver({static_cast<InputKind>(kind), arg});
    resumeFading();
    yieldToPage();
}

void PageLoop::yieldToPage() {
    if (opening_) return;
    // On the virtual clock the page only needs to stay responsive, not to
    // see every frame: a turn every few milliseconds of real time is enough,
    // and a whole run then takes a fraction of a second.
    if (virtual_) {
        const double real = varno_page_now();
        if (real - lastYield_ < 8.0) return;
        lastYield_ = real;
    }
    varno_page_yield();
}

void PageLoop::sleep(int ms) { waitUntil(PauseEnd(now(), ms), WaitKind::Pause); }

void PageLoop::awaitGlideTick(Micros tick) { waitUntil(tick, WaitKind::GlideFrame); }

void PageLoop::waitUntil(Micros deadline, WaitKind kind) {
    if (virtual_) {
        if (const int hold =
                varno_page_wait_hook(static_cast<int>(kind), static_cast<double>(deadline - now()) / 1000.0))
            varno_page_sleep(hold);
        clock_.advanceTo(deadline);
        yieldToPage();
        return;
    }
    // Browser timers may fire early by a rounding or late when busy; the
    // deadline, not the timer, ends the pause.
    for (Micros left = deadline - now(); left > 0; left = deadline - now()) varno_page_sleep(realMs(left));
}

void PageLoop::fadeTimerFired() {
    fadeArmed_ = false;
    hooks_.fadeTick();
    resumeFading();
}

void PageLoop::afterInput() {
    hooks_.beforeMessages();
    if (!virtual_ && varno_page_take_fade() != 0) fadeTimerFired();
    resumeFading();
}

void PageLoop::resumeFading() {
    if (virtual_ || fadeArmed_ || !hooks_.fadeHasWork()) return;
    fadeArmed_ = true;
    varno_page_arm_fade(realMs(UntilNextFadeBeat(now(), fadeOrigin_)));
}

}  // namespace varno::web
