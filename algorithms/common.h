// SPDX-License-Identifier: GPL-3.0-or-later
// Small shapes that several sort routines share.
#pragma once

#include <initializer_list>
#include <string>

#include "board/context.h"

namespace varno {

// Adds the lines in order; those whose numbers are in `greyed` are added as
// non-executable (declarations), all others as executable.
void AddListing(Context& ctx, std::initializer_list<const char*> lines, std::initializer_list<int> greyed);

// Adds the lines in order; the first `declarations` lines are non-executable.
void AddListing(Context& ctx, std::initializer_list<const char*> lines, int declarations);

// A watch row as a run starts: its name and the text it first shows.
struct WatchRow {
    const char* name;
    const char* initial;
};

// What a routine shows before its run: the trace cleared, the watch rows in
// the order given (the watch keeps the order of first appearance), then the
// listing.
void ShowTrace(Context& ctx, std::initializer_list<WatchRow> watch, std::initializer_list<const char*> lines,
               int declarations);
void ShowTrace(Context& ctx, std::initializer_list<WatchRow> watch, std::initializer_list<const char*> lines,
               std::initializer_list<int> greyed);

}  // namespace varno
