// SPDX-License-Identifier: GPL-3.0-or-later
// The list of algorithms and what Start runs for each entry.
#pragma once

#include <array>
#include <string_view>

#include "algorithms/routines.h"
#include "text/text.h"

namespace varno {

using Routine = void (*)(Run&);

struct Entry {
    std::string_view id;  // stable name for tests, benchmarks and tools; empty for separators
    Text caption;         // what the list shows
    Routine routine;      // nullptr: the entry runs nothing
};

inline constexpr auto kEntries = std::to_array<Entry>({
    {"", NC_("entry.separator.internal", "-- Internal ---------------------------------------------"), nullptr},
    {"bubble", NC_("entry.bubble", "Пузырёк"), RunBubble},
    {"bubble_unbounded", NC_("entry.bubble_unbounded", "Пузырёк (без ограничения)"), RunBubbleUnbounded},
    {"insertion", NC_("entry.insertion", "Линейная вставка"), RunInsertion},
    {"selection", NC_("entry.selection", "Линейный выбор с обменом"), RunSelection},
    {"shaker", NC_("entry.shaker", "Шейкер"), RunShaker},
    {"shell", NC_("entry.shell", "Шелла"), RunShell},
    {"shell_temp", NC_("entry.shell_temp", "Шелла (с врем. переменной)"), RunShellTemp},
    {"shell_bubble", NC_("entry.shell_bubble", "Шелла (пузырёк)"), RunShellBubble},
    {"floyd", NC_("entry.floyd", "Флойда"), RunFloyd},
    {"hoare", NC_("entry.hoare", "Быстрая Хоара"), RunHoare},
    {"hoare_random", NC_("entry.hoare_random", "Быстрая Хоара (случайный выбор)"), RunHoareRandom},
    {"", NC_("entry.separator.external", "-- External  ----------------------------------------------------------"),
     nullptr},
    {"merge", NC_("entry.merge", "Слияние (-код)"), RunMerge},
    {"natural_merge", NC_("entry.natural_merge", "Естественное слияние"), RunNaturalMerge},
    {"linear_selection", NC_("entry.linear_selection", "Линейный выбор"), RunLinearSelection},
    {"reverse_merge", NC_("entry.reverse_merge", "Реверсивное слияние (-код)"), RunReverseMerge},
});

inline constexpr int kEntryCount = static_cast<int>(kEntries.size());

// The list index of the entry with this id, -1 when there is none.
int EntryIndex(std::string_view id);

// The routine for a list index, nullptr for separators, -1 or out of range.
Routine RoutineFor(int index);

}  // namespace varno
