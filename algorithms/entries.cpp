#include "algorithms/entries.h"

#include "algorithms/routines.h"

namespace varno {

const std::array<Entry, kEntryCount> kEntries{{
    {"-- Internal ---------------------------------------------", nullptr},
    {"Пузырёк", RunBubble},
    {"Пузырёк (без ограничения)", RunBubbleUnbounded},
    {"Линейная вставка", RunInsertion},
    {"Линейный выбор с обменом", RunSelection},
    {"Шейкер", RunShaker},
    {"Шелла", RunShell},
    {"Шелла (с врем. переменной)", RunShellTemp},
    {"Шелла (пузырёк)", RunShellBubble},
    {"Флойда", RunFloyd},
    {"Быстрая Хоара", RunHoare},
    {"Быстрая Хоара (случайный выбор)", RunHoareRandom},
    {"-- External  ----------------------------------------------------------", nullptr},
    {"Слияние (-код)", RunMerge},
    {"Естественное слияние", RunNaturalMerge},
    {"Линейный выбор", RunLinearSelection},
    {"Реверсивное слияние (-код)", RunReverseMerge},
}};

Routine RoutineFor(int index) {
    if (index < 0 || index >= kEntryCount) return nullptr;
    return kEntries[static_cast<std::size_t>(index)].routine;
}

}  // namespace varno
