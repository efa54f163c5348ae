// SPDX-License-Identifier: GPL-3.0-or-later
// The page's message loop and clock: the browser side of the port's
// "process messages", "sleep" and "wait for the next glide tick", and the
// fade beat's timer.
//
// Under Asyncify a pause suspends the whole running command and gives the
// browser back its thread until the deadline: the page paints and stays
// responsive meanwhile. The page's script queues every event while a command
// runs (nothing may call into the module while it is suspended); the queue
// is handed in here, in order, where the program processes its messages, as
// the window's held input is.
#pragma once

#include <functional>

#include "app/web/page_facts.h"
#include "port/clock.h"
#include "port/port.h"

namespace varno::web {

class PageLoop final : public Toolkit {
public:
    struct Hooks {
        std::function<void(const Input&)> deliver;  // acts on one input
        std::function<void()> fadeTick;             // the program's fade beat
        std::function<bool()> fadeHasWork;          // whether a beat would change anything
        std::function<void()> beforeMessages;       // brings the bars' names up to date
    };

    // `speed` runs the real clock that many times as fast; a virtual clock
    // makes every pause take no real time (tests, benchmarks).
    PageLoop(double speed, bool virtualClock);
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    void processMessages() override;
    Micros now() override;
    void sleep(int ms) override;
    void awaitGlideTick(Micros tick) override;
    // Closing the tab simply ends the page; nothing asks for it from inside.
    void closeWindow() override {}

    // The fade timer fired while no command ran.
    void fadeTimerFired();
    // A command handed in from the page has returned: a beat that fell due
    // during its last pause lands now, and the bars' names catch up.
    void afterInput();
    // Arms the fade timer on its old beat if it rests and a beat has work
    // again; after every message processing and every input.
    void resumeFading();
    // While the page opens nobody can act on it yet: message processing
    // keeps the thread, so the browser does not lay out and paint the page
    // between a starting shuffle's exchanges (on a slow phone that doubled
    // the time to the first tap).
    void setOpening(bool on) { opening_ = on; }
    // Gives the browser its thread for a moment (to draw; what the user does
    // meanwhile is queued and taken in at the next message processing).
    void letPageRun() { yieldToPage(); }

private:
    void waitUntil(Micros deadline, WaitKind kind);
    void yieldToPage();
    int realMs(Micros span) const;

    double speed_;
    bool virtual_;
    VirtualClock clock_;
    Hooks hooks_;
    bool fadeArmed_ = false;
    Micros fadeOrigin_ = 0;
    double lastYield_ = 0;  // real milliseconds, virtual clock only
    bool opening_ = false;
};

}  // namespace varno::web
