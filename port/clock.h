// SPDX-License-Identifier: GPL-3.0-or-later
// The program's time, written once for every screen: how long a pause lasts,
// where the fade timer's beat falls, how much real time a span takes on a
// clock run faster, and the virtual clock, which only moves when the program
// waits: the simulation, the GUI tests and the recorder run whole animated
// runs on it in a fraction of their real length, the same on every machine.
#pragma once

#include <cmath>
#include <cstdint>

namespace varno {

// Time on the program's clocks is kept in microseconds: a glide tick
// (1/64 s) is not a whole number of milliseconds.
using Micros = std::int64_t;

inline constexpr Micros kFadeTickMicros = 50'000;  // the fade timer's interval

// When a routine's pause of `ms` milliseconds, begun at `now`, ends.
constexpr Micros PauseEnd(Micros now, int ms) { return now + Micros{ms} * 1000; }

// How long after `now` the fade timer beats next, its beat counted from
// `origin`: a timer that rested resumes on its old beat, so a highlight lasts
// as long as it would have had the timer never stopped.
constexpr Micros UntilNextFadeBeat(Micros now, Micros origin) {
    const Micros since = now - origin;
    return (since / kFadeTickMicros + 1) * kFadeTickMicros - since;
}

// Whole milliseconds of real time that `span` of the program's time takes on
// a clock run `speed` times as fast; rounded up, so a timer set for it never
// wakes a pause before its end.
inline int RealMs(Micros span, double speed) {
    return static_cast<int>(std::ceil(static_cast<double>(span) / speed / 1000.0));
}

class VirtualClock {
public:
    Micros now() const { return now_; }
    // Moves the clock forward to `t`; a time already past leaves it alone.
    void advanceTo(Micros t) {
        if (t > now_) now_ = t;
    }
    // A routine's pause and a glide frame's wait: they take no real time.
    void sleep(int ms) { advanceTo(PauseEnd(now_, ms)); }
    void awaitGlideTick(Micros tick) { advanceTo(tick); }
    // Whether the fade timer has fired since the last call. Ticks that fell
    // due while nobody asked arrive as one, as a real timer's do when its
    // thread is busy.
    bool takeFadeTick() {
        if (now_ - lastTick_ < kFadeTickMicros) return false;
        lastTick_ += (now_ - lastTick_) / kFadeTickMicros * kFadeTickMicros;
        return true;
    }

private:
    Micros now_ = 0;
    Micros lastTick_ = 0;
};

}  // namespace varno
