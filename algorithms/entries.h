// SPDX-License-Identifier: GPL-3.0-or-later
// The list of algorithms and what Start runs for each entry.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "algorithms/routines.h"
#include "text/text.h"

namespace varno {

using Routine = void (*)(Run&);
using Lines = std::span<const ListingLine> (*)();

struct Entry {
    std::string_view id;  // stable name for tests, benchmarks and tools; empty for separators
    Text caption;         // what the list shows
    Routine routine;      // nullptr: the entry runs nothing
    Lines listing;        // nullptr: its run shows no listing
};

inline constexpr auto kEntries = std::to_array<Entry>({
    {"", NC_("entry.separator.internal", "-- Internal ---------------------------------------------"), nullptr,
     nullptr},
    {"bubble", NC_("entry.bubble", "Пузырёк"), RunBubble, BubbleListing},
    {"bubble_unbounded", NC_("entry.bubble_unbounded", "Пузырёк (без ограничения)"), RunBubbleUnbounded,
     BubbleUnboundedListing},
    {"insertion", NC_("entry.insertion", "Линейная вставка"), RunInsertion, InsertionListing},
    {"selection", NC_("entry.selection", "Линейный выбор с обменом"), RunSelection, SelectionListing},
    {"shaker", NC_("entry.shaker", "Шейкер"), RunShaker, ShakerListing},
    {"shell", NC_("entry.shell", "Шелла"), RunShell, ShellListing},
    {"shell_temp", NC_("entry.shell_temp", "Шелла (с врем. переменной)"), RunShellTemp, ShellTempListing},
    {"shell_bubble", NC_("entry.shell_bubble", "Шелла (пузырёк)"), RunShellBubble, ShellBubbleListing},
    {"floyd", NC_("entry.floyd", "Флойда"), RunFloyd, FloydListing},
    {"hoare", NC_("entry.hoare", "Быстрая Хоара"), RunHoare, HoareListing},
    {"hoare_random", NC_("entry.hoare_random", "Быстрая Хоара (случайный выбор)"), RunHoareRandom, HoareRandomListing},
    {"", NC_("entry.separator.external", "-- External  ----------------------------------------------------------"),
     nullptr, nullptr},
    {"merge", NC_("entry.merge", "Слияние (-код)"), RunMerge, nullptr},
    {"natural_merge", NC_("entry.natural_merge", "Естественное слияние"), RunNaturalMerge, NaturalMergeListing},
    {"linear_selection", NC_("entry.linear_selection", "Линейный выбор"), RunLinearSelection, LinearSelectionListing},
    {"reverse_merge", NC_("entry.reverse_merge", "Реверсивное слияние (-код)"), RunReverseMerge, nullptr},
});

inline constexpr int kEntryCount = static_cast<int>(kEntries.size());

// The list index of the entry with this id, -1 when there is none.
int EntryIndex(std::string_view id);

// The routine for a list index, nullptr for separators, -1 or out of range.
Routine RoutineFor(int index);

// The listing the run of a list index shows as it starts: none for
// separators, the merges, -1 or out of range.
std::span<const ListingLine> ListingFor(int index);

}  // namespace varno
