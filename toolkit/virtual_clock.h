// SPDX-License-Identifier: GPL-3.0-or-later
// A clock that only moves when the program waits: the simulation, the GUI
// tests and the recorder run whole animated runs on it in a fraction of
// their real length, and every run takes the same time on every machine.
#pragma once

#include <cstdint>

namespace varno {

// Time on the program's clocks is kept in microseconds: a glide tick
// (1/64 s) is not a whole number of milliseconds.
using Micros = std::int64_t;

inline constexpr Micros kFadeTickMicros = 50'000;  // the fade timer's interval

class VirtualClock {
public:
    Micros now() const { return now_; }
    // Moves the clock forward to `t`; a time already past leaves it alone.
    void advanceTo(Micros t) {
        if (t > now_) now_ = t;
    }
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
