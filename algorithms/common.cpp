// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/common.h"

#include <algorithm>

#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

// Comparisons counted before this call drop out of the totals, so a routine has to call it before
// its sort loop starts.
void ResetRun(Run& run) {
    run.board.comparisons.reset();
    run.board.exchanges.reset();
    run.trace.resetStepping();
}

void AddListing(Run& run, std::initializer_list<const char*> lines, std::initializer_list<int> greyed) {
    int n = 0;
    for (const char* text : lines) {
        // The numbers in `greyed` count from 0 and may come in any order, since the whole list is
        // searched for each line. A number past the last line matches nothing.
        const bool grey = std::find(greyed.begin(), greyed.end(), n) != greyed.end();
        run.trace.addLine(text, !grey);
        ++n;
    }
}

void AddListing(Run& run, std::initializer_list<const char*> lines, int declarations) {
    int n = 0;
    for (const char* text : lines) run.trace.addLine(text, n++ >= declarations);
}

namespace {
void ClearAndShowWatch(Run& run, std::initializer_list<WatchRow> watch) {
    run.trace.clear();
    for (const WatchRow& row : watch) run.trace.show(row.name, row.initial);
}
}  // namespace

void ShowTrace(Run& run, std::initializer_list<WatchRow> watch, std::initializer_list<const char*> lines,
               int declarations) {
    ClearAndShowWatch(run, watch);
    AddListing(run, lines, declarations);
}

void ShowTrace(Run& run, std::initializer_list<WatchRow> watch, std::initializer_list<const char*> lines,
               std::initializer_list<int> greyed) {
    ClearAndShowWatch(run, watch);
    AddListing(run, lines, greyed);
}

bool Light(Run& run, std::initializer_list<Slot> slots, int glowTicks, int sleepMs) {
    if (!run.animated()) return false;
    for (const Slot& s : slots) run.board.glow(s.row, s.index, glowTicks);
    run.sleep(sleepMs);
    return true;
}

bool LightRange(Run& run, int row, int first, int last, int glowTicks, int sleepMs) {
    if (!run.animated()) return false;
    // Both ends are included. With first > last nothing lights up, yet the sleep still happens and
    // the result is true.
    for (int k = first; k <= last; ++k) run.board.glow(row, k, glowTicks);
    run.sleep(sleepMs);
    return true;
}

void HighlightAtLine(Run& run, int line, std::initializer_list<Slot> slots, int glowTicks, int sleepMs,
                     Unlight unlight) {
    // Without animation this returns before atLine, so the line is not announced at all, not
    // merely announced unlit.
    if (!Light(run, slots, glowTicks, sleepMs)) return;
    run.trace.atLine(line);
    if (unlight == Unlight::All) {
        run.board.dimAll();
    } else {
        for (const Slot& s : slots) run.board.dim(s.row, s.index);
    }
}

bool FallsAt(Run& run, int j) {
    // Returning before the reads keeps index -1 from being used and adds nothing to the counters.
    if (j <= 0) return false;
    // Separate locals fix the order, left slot first; as operands of one > the two reads could
    // happen either way round. Equal values do not count as a fall.
    const int before = run.board.read(0, j - 1);
    const int at = run.board.read(0, j);
    return before > at;
}

}  // namespace varno
