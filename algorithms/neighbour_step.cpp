// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/neighbour_step.h"

#include "algorithms/common.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

void NeighbourStep(Context& ctx, int i, bool& e, const NeighbourLines& lines) {
    AtLine(ctx, lines.forLine);
    ShowVar(ctx, "i", i);
    // Remembered rather than retested: a Finish that arrives while the pair
    // lights up must still find it dimmed.
    const bool lit = Light(ctx, {{0, i + 1}, {0, i}}, 30, 150);
    AtLine(ctx, lines.ifLine);
    const int a = ReadCell(ctx, 0, i);
    const int b = ReadCell(ctx, 0, i + 1);
    if (a > b) {
        AtLine(ctx, lines.swapLine);
        ExchangeCells(ctx, 0, i, 0, i + 1);
        if (lit) DimAll(ctx);
        AtLine(ctx, lines.clearLine);
        e = false;
        ShowVar(ctx, "e", "false");
        AtLine(ctx, lines.ifEnd);
    } else if (lit) {
        DimAll(ctx);
    }
    AtLine(ctx, lines.forEnd);
}

}  // namespace varno
