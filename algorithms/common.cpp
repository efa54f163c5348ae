// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/common.h"

#include <algorithm>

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

}  // namespace varno
