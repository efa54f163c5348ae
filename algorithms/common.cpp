// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/common.h"

#include <algorithm>

#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

void AddListing(Context& ctx, std::initializer_list<const char*> lines, std::initializer_list<int> greyed) {
    int n = 0;
    for (const char* text : lines) {
        const bool grey = std::find(greyed.begin(), greyed.end(), n) != greyed.end();
        AddCodeLine(ctx, text, !grey);
        ++n;
    }
}

void AddListing(Context& ctx, std::initializer_list<const char*> lines, int declarations) {
    int n = 0;
    for (const char* text : lines) AddCodeLine(ctx, text, n++ >= declarations);
}

namespace {
void ClearAndShowWatch(Context& ctx, std::initializer_list<WatchRow> watch) {
    ClearTrace(ctx);
    for (const WatchRow& row : watch) ShowVar(ctx, row.name, row.initial);
}
}  // namespace

void ShowTrace(Context& ctx, std::initializer_list<WatchRow> watch, std::initializer_list<const char*> lines,
               int declarations) {
    ClearAndShowWatch(ctx, watch);
    AddListing(ctx, lines, declarations);
}

void ShowTrace(Context& ctx, std::initializer_list<WatchRow> watch, std::initializer_list<const char*> lines,
               std::initializer_list<int> greyed) {
    ClearAndShowWatch(ctx, watch);
    AddListing(ctx, lines, greyed);
}

bool Light(Context& ctx, std::initializer_list<Slot> slots, int glowTicks, int sleepMs) {
    if (!ctx.Animate) return false;
    for (const Slot& s : slots) GlowCell(ctx, s.row, s.index, glowTicks);
    ctx.tk.sleep(sleepMs);
    return true;
}

bool LightRange(Context& ctx, int row, int first, int last, int glowTicks, int sleepMs) {
    if (!ctx.Animate) return false;
    for (int k = first; k <= last; ++k) GlowCell(ctx, row, k, glowTicks);
    ctx.tk.sleep(sleepMs);
    return true;
}

void HighlightAtLine(Context& ctx, int line, std::initializer_list<Slot> slots, int glowTicks, int sleepMs,
                     Unlight unlight) {
    if (!Light(ctx, slots, glowTicks, sleepMs)) return;
    AtLine(ctx, line);
    if (unlight == Unlight::All) {
        DimAll(ctx);
    } else {
        for (const Slot& s : slots) DimCell(ctx, s.row, s.index);
    }
}

bool FallsAt(Context& ctx, int j) {
    if (j <= 0) return false;
    const int before = ReadCell(ctx, 0, j - 1);
    const int at = ReadCell(ctx, 0, j);
    return before > at;
}

}  // namespace varno
