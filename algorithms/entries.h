// The list of algorithms and what Start runs for each entry.
#pragma once

#include <array>
#include <string_view>

#include "board/context.h"

namespace varno {

using Routine = void (*)(Context&);

struct Entry {
    std::string_view caption;
    Routine routine;  // nullptr: the entry runs nothing
};

inline constexpr int kEntryCount = 17;
extern const std::array<Entry, kEntryCount> kEntries;

// The routine for a list index, nullptr for separators, -1 or out of range.
Routine RoutineFor(int index);

}  // namespace varno
