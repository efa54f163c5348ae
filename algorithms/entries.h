// SPDX-License-Identifier: GPL-3.0-or-later
// The list of algorithms and what Start runs for each entry.
#pragma once

#include <array>
#include <string_view>

#include "algorithms/routines.h"

namespace varno {

using Routine = void (*)(Run&);

struct Entry {
    std::string_view id;  // stable name for tests, benchmarks and tools; empty for separators
    std::string_view caption;
    Routine routine;  // nullptr: the entry runs nothing
};

inline constexpr auto kEntries = std::to_array<Entry>({
    {"", "-- Internal ---------------------------------------------", nullptr},
    {"bubble", "Пузырёк", RunBubble},
    {"bubble_unbounded", "Пузырёк (без ограничения)", RunBubbleUnbounded},
    {"insertion", "Линейная вставка", RunInsertion},
    {"selection", "Линейный выбор с обменом", RunSelection},
    {"shaker", "Шейкер", RunShaker},
    {"shell", "Шелла", RunShell},
    {"shell_temp", "Шелла (с врем. переменной)", RunShellTemp},
    {"shell_bubble", "Шелла (пузырёк)", RunShellBubble},
    {"floyd", "Флойда", RunFloyd},
    {"hoare", "Быстрая Хоара", RunHoare},
    {"hoare_random", "Быстрая Хоара (случайный выбор)", RunHoareRandom},
    {"", "-- External  ----------------------------------------------------------", nullptr},
    {"merge", "Слияние (-код)", RunMerge},
    {"natural_merge", "Естественное слияние", RunNaturalMerge},
    {"linear_selection", "Линейный выбор", RunLinearSelection},
    {"reverse_merge", "Реверсивное слияние (-код)", RunReverseMerge},
});

inline constexpr int kEntryCount = static_cast<int>(kEntries.size());

// The list index of the entry with this id, -1 when there is none.
int EntryIndex(std::string_view id);

// The routine for a list index, nullptr for separators, -1 or out of range.
Routine RoutineFor(int index);

}  // namespace varno
