// SPDX-License-Identifier: GPL-3.0-or-later
// The page's address options, so a teacher can link straight to a run:
// ?entry=shell&input=desc&speed=2&lang=en. A wrong value is reported on the console
// and left at its default; the page itself stays as the window is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/starting_row.h"

namespace varno::web {

struct PageOptions {
    int entry = -1;                    // list index; -1: none chosen, as at program start
    std::optional<StartingRow> input;  // nothing: the starting staircase
    double speed = 1.0;                // kMinSpeed .. kMaxSpeed, the real clock's factor
    bool virtualClock = false;         // clock=virtual: pauses take no real time (tests)
    std::string_view language;         // lang=ru|en; empty: the browser's languages decide
};

// Reads a query string ("?a=b&c=d", the "?" optional). Every problem is one
// line in `problems`; the option concerned keeps its default.
PageOptions ParseOptions(std::string_view query, std::vector<std::string>& problems);

}  // namespace varno::web
