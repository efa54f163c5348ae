// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop's logic ends a whole animated run with, for every entry
// and each input the page is tested on: one JSON object a line, for the
// browser tests to hold the page to (tests/web/figures.test.mjs).
#include <cstdio>
#include <string>

#include "algorithms/entries.h"
#include "app/headless.h"

namespace {

using varno::StartingRow;

struct Input {
    const char* option;  // the page's input option
    StartingRow row;
};

StartingRow Shuffled(int k) {
    StartingRow r;
    r.kind = StartingRow::Kind::Shuffled;
    r.shuffles = k;
    return r;
}

StartingRow Given() {
    // Pairs swapped, the last three reversed: short runs for the merges.
    StartingRow r;
    r.kind = StartingRow::Kind::Given;
    r.values = {2, 1, 4, 3, 6, 5, 8, 7, 10, 9, 12, 11, 14, 13, 16, 15, 18, 17, 20, 19, 22, 21, 23, 26, 25, 24};
    return r;
}

std::string Text(const varno::Counter& c) { return c.value() ? std::to_string(*c.value()) : "???"; }

}  // namespace

int main() {
    const Input inputs[] = {
        {"random", Shuffled(1)},
        {"random:2", Shuffled(2)},
        {"2,1,4,3,6,5,8,7,10,9,12,11,14,13,16,15,18,17,20,19,22,21,23,26,25,24", Given()},
    };
    for (int entry = 0; entry < varno::kEntryCount; ++entry) {
        if (!varno::RoutineFor(entry)) continue;
        for (const Input& in : inputs) {
            varno::PlainToolkit p;
            varno::PlaceStartingRow(p.program(), in.row);
            p.run(entry);
            const varno::Board& b = p.program().board;
            std::string row;
            for (int i = 0; i < varno::kCols; ++i) row += (i ? "," : "") + std::to_string(b.at(0, i).value);
            std::printf(
                "{\"entry\":\"%s\",\"input\":\"%s\",\"comparisons\":\"%s\",\"exchanges\":\"%s\",\"row\":[%s]}\n",
                std::string(varno::kEntries[static_cast<std::size_t>(entry)].id).c_str(), in.option,
                Text(b.comparisons).c_str(), Text(b.exchanges).c_str(), row.c_str());
        }
    }
    return 0;
}
