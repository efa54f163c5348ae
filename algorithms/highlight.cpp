// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/highlight.h"

#include "board/board.h"

namespace varno {

bool Light(Run& run, std::initializer_list<Slot> slots, int glowTicks, int sleepMs) {
    if (!run.traced()) return false;
    for (const Slot& s : slots) run.board.glow(s.row, s.index, glowTicks);
    run.sleep(sleepMs);
    return true;
}

bool LightRange(Run& run, int row, int first, int last, int glowTicks, int sleepMs) {
    if (!run.traced()) return false;
    // Both ends are included: FloydSift with L = 13 and R = 26 passes 0 and 13, which lights 14
    // slots.
    for (int k = first; k <= last; ++k) run.board.glow(row, k, glowTicks);
    run.sleep(sleepMs);
    return true;
}

void HighlightAtLine(Run& run, LineNumber line, std::initializer_list<Slot> slots, int glowTicks, int sleepMs,
                     Unlight unlight) {
    // An untraced run leaves here, so the line is not announced either.
    if (!Light(run, slots, glowTicks, sleepMs)) return;
    run.trace.atLine(line);
    if (unlight == Unlight::All) {
        run.board.dimAll();
    } else {
        // Dimming by slot lets HoareSort keep its pivot lit while the scans light and dim other
        // bars.
        for (const Slot& s : slots) run.board.dim(s.row, s.index);
    }
}

}  // namespace varno
