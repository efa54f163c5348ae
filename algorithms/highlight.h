// SPDX-License-Identifier: GPL-3.0-or-later
// Lighting bars while a routine looks at them, and the lit announcement of
// a line, as the routines share them.
#pragma once

#include <initializer_list>

#include "algorithms/run.h"
#include "tracer/tracer.h"

namespace varno {

// When the run is traced, lights the slots in the order given for
// `glowTicks` fade ticks and sleeps `sleepMs` (shown only). Returns whether
// it did, so a caller can undo exactly what was lit even if a Finish arrives
// meanwhile.
bool Light(Run& run, std::initializer_list<Slot> slots, int glowTicks, int sleepMs);

// The same for slots first..last of one row.
bool LightRange(Run& run, int row, int first, int last, int glowTicks, int sleepMs);

// What goes dark once a highlighted line has been announced: every bar, or
// only the highlighted ones, so a longer highlight (a pivot, a candidate)
// stays lit.
enum class Unlight { All, These };

// When the run is traced: lights the slots, sleeps, announces `line` and
// unlights. Whether the run is traced is read once, before the first
// light: a Finish arriving while the bars light up still lets the
// announcement and the dimming happen.
void HighlightAtLine(Run& run, LineNumber line, std::initializer_list<Slot> slots, int glowTicks, int sleepMs,
                     Unlight unlight);

}  // namespace varno
