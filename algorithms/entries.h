// SPDX-License-Identifier: GPL-3.0-or-later
// The list of algorithms and what Start runs for each entry.
#pragma once

#include <array>
#include <string_view>

#include "board/context.h"

namespace varno {

using Routine = void (*)(Context&);

struct Entry {
    std::string_view id;  // stable name for tests, benchmarks and tools; empty for separators
    std::string_view caption;
    Routine routine;  // nullptr: the entry runs nothing
};

inline constexpr int kEntryCount = 17;
extern const std::array<Entry, kEntryCount> kEntries;

// The list index of the entry with this id, -1 when there is none.
int EntryIndex(std::string_view id);

// The routine for a list index, nullptr for separators, -1 or out of range.
Routine RoutineFor(int index);

}  // namespace varno
