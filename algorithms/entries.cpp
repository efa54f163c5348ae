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
    {"Шелла", nullptr},  // RunShell: not built yet
    {"Шелла (с врем. переменной)", nullptr},  // RunShellTemp: not built yet
    {"Шелла (пузырёк)", nullptr},  // RunShellBubble: not built yet
    {"Флойда", nullptr},  // RunFloyd: not built yet
    {"Быстрая Хоара", nullptr},  // RunHoare: not built yet
    {"Быстрая Хоара (случайный выбор)", nullptr},  // RunHoareRandom: not built yet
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
