// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the virtual length of a whole animated run in seconds, as the
// recorder computes it beforehand: run_length <entry id> asc|desc|random.
// The figures script divides it by the recorder's wall time.
#include <cstdio>
#include <string>

#include "algorithms/entries.h"
#include "app/headless.h"

int main(int argc, char** argv) {
    using varno::StartingRow;
    const int entry = argc == 3 ? varno::EntryIndex(argv[1]) : -1;
    if (varno::RoutineFor(entry) == nullptr) {
        std::fprintf(stderr, "usage: run_length <entry id, e.g. natural_merge> asc|desc|random\n");
        return 2;
    }
    const std::string input = argv[2];
    StartingRow row;
    if (input == "desc") row.kind = StartingRow::Kind::Descending;
    else if (input == "random") row.kind = StartingRow::Kind::Shuffled;
    else if (input != "asc") {
        std::fprintf(stderr, "run_length: unknown input %s\n", input.c_str());
        return 2;
    }
    std::printf("%.3f\n", static_cast<double>(varno::RunLength(entry, row)) * 1e-6);
    return 0;
}
