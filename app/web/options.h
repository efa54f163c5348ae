// SPDX-License-Identifier: GPL-3.0-or-later
// The page's address options, so a teacher can link straight to a run or to
// a moment of one: ?entry=shell&input=desc&speed=2&lang=en&stop=40. A wrong value is reported on the console
// and left at its default; the page itself stays as the window is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/words.h"

namespace varno::web {

struct PageOptions {
    int entry = -1;                     // list index; -1: none chosen, as at program start
    std::optional<StartingRow> input;   // nothing: the starting staircase
    std::optional<std::uint32_t> seed;  // the generator's state as the run starts
    std::optional<long> stop;           // the run opened waiting at its stop N
    std::vector<int> ticks;             // bp=: lines ticked in that run, from 1
    double speed = 1.0;                 // kMinSpeed .. kMaxSpeed, the real clock's factor
    bool virtualClock = false;          // clock=virtual: pauses take no real time (tests)
    std::string_view language;          // lang=ru|en; empty: the browser's languages decide
    // The options that are the page's own settings (speed, lang, clock), as
    // given: kept when the page rewrites its address.
    std::string settings;
};

// Reads a query string ("?a=b&c=d", the "?" optional). Every problem is one
// line in `problems`; the option concerned keeps its default.
PageOptions ParseOptions(std::string_view query, std::vector<std::string>& problems);

}  // namespace varno::web
