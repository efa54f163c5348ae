// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/entries.h"

namespace varno {

int EntryIndex(std::string_view id) {
    // Separators have an empty id, so the search below would otherwise return the first of them.
    if (id.empty()) return -1;
    for (std::size_t i = 0; i < kEntries.size(); ++i)
        if (kEntries[i].id == id) return static_cast<int>(i);
    return -1;
}

Routine RoutineFor(int index) {
    // Has to come before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= kEntryCount) return nullptr;
    return kEntries[static_cast<std::size_t>(index)].routine;
}

std::span<const ListingLine> ListingFor(int index) {
    if (index < 0 || index >= kEntryCount) return {};
    const Lines lines = kEntries[static_cast<std::size_t>(index)].listing;
    // Entries without a listing hold nullptr here, which must not be called.
    return lines ? lines() : std::span<const ListingLine>();
}

}  // namespace varno
