// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/entries.h"

#include "algorithms/routines.h"

namespace varno {

const std::array<Entry, kEntryCount> kEntries{{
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
}};

int EntryIndex(std::string_view id) {
    if (id.empty()) return -1;
    for (std::size_t i = 0; i < kEntries.size(); ++i)
        if (kEntries[i].id == id) return static_cast<int>(i);
    return -1;
}

Routine RoutineFor(int index) {
    if (index < 0 || index >= kEntryCount) return nullptr;
    return kEntries[static_cast<std::size_t>(index)].routine;
}

}  // namespace varno
