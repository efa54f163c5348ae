#include "algorithms/entries.h"

#include "algorithms/routines.h"

namespace varno {

const std::array<Entry, kEntryCount> kEntries{{
    {"-- Internal ---------------------------------------------", nullptr},
    {"Пузырёк", nullptr},  // RunBubble: not built yet
    {"Пузырёк (без ограничения)", nullptr},  // RunBubbleUnbounded: not built yet
    {"Линейная вставка", nullptr},  // RunInsertion: not built yet
    {"Линейный выбор с обменом", RunSelection},
    {"Шейкер", nullptr},  // RunShaker: not built yet
    {"Шелла", RunShell},
    {"Шелла (с врем. переменной)", RunShellTemp},
    {"Шелла (пузырёк)", RunShellBubble},
    {"Флойда", RunFloyd},
    {"Быстрая Хоара", RunHoare},
    {"Быстрая Хоара (случайный выбор)", RunHoareRandom},
    {"-- External  ----------------------------------------------------------", nullptr},
    {"Слияние (-код)", nullptr},  // RunMerge: not built yet
    {"Естественное слияние", nullptr},  // RunNaturalMerge: not built yet
    {"Линейный выбор", nullptr},  // RunLinearSelection: not built yet
    {"Реверсивное слияние (-код)", nullptr},  // RunReverseMerge: not built yet
}};

Routine RoutineFor(int index) {
    if (index < 0 || index >= kEntryCount) return nullptr;
    return kEntries[static_cast<std::size_t>(index)].routine;
}

}  // namespace varno
