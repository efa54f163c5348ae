// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/neighbour_step.h"

#include "algorithms/highlight.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

void NeighbourStep(Run& run, int i, bool& e, const NeighbourLines& lines) {
    run.trace.atLine(lines.forLine);
    run.trace.show("i", i);
    // Remembered rather than retested: a Finish that arrives while the pair
    // lights up must still find it dimmed.
    const bool lit = Light(run, {{0, i + 1}, {0, i}}, 30, 150);
    run.trace.atLine(lines.ifLine);
    const int a = run.board.countedRead(0, i);
    const int b = run.board.countedRead(0, i + 1);
    if (a > b) {
        run.trace.atLine(lines.swapLine);
        run.board.exchange(0, i, 0, i + 1);
        if (lit) run.board.dimAll();
        run.trace.atLine(lines.clearLine);
        e = false;
        run.trace.show("e", "false");
        run.trace.atLine(lines.ifEnd);
    } else if (lit) {
        run.board.dimAll();
    }
    run.trace.atLine(lines.forEnd);
}

}  // namespace varno
