// SPDX-License-Identifier: GPL-3.0-or-later
// Small shapes that several sort routines share.
#pragma once

#include <initializer_list>
#include <string>

#include "algorithms/run.h"

namespace varno {

// Adds the lines in order; those whose numbers are in `greyed` are added as
// non-executable (declarations), all others as executable.
void AddListing(Run& run, std::initializer_list<const char*> lines, std::initializer_list<int> greyed);

// Adds the lines in order; the first `declarations` lines are non-executable.
void AddListing(Run& run, std::initializer_list<const char*> lines, int declarations);

// A watch row as a run starts: its name and the text it first shows.
struct WatchRow {
    const char* name;
    const char* initial;
};

// What a routine shows before its run: the trace cleared, the watch rows in
// the order given (the watch keeps the order of first appearance), then the
// listing.
void ShowTrace(Run& run, std::initializer_list<WatchRow> watch, std::initializer_list<const char*> lines,
               int declarations);
void ShowTrace(Run& run, std::initializer_list<WatchRow> watch, std::initializer_list<const char*> lines,
               std::initializer_list<int> greyed);

// When the run is animated, lights the slots in the order given for
// `glowTicks` fade ticks and sleeps `sleepMs`. Returns whether it did, so a
// caller can undo exactly what was lit even if a Finish arrives meanwhile.
bool Light(Run& run, std::initializer_list<Slot> slots, int glowTicks, int sleepMs);

// The same for slots first..last of one row.
bool LightRange(Run& run, int row, int first, int last, int glowTicks, int sleepMs);

// What goes dark once a highlighted line has been announced: every bar, or
// only the highlighted ones, so a longer highlight (a pivot, a candidate)
// stays lit.
enum class Unlight { All, These };

// When the run is animated: lights the slots, sleeps, announces `line` and
// unlights. Whether the run is animated is read once, before the first
// light: a Finish arriving while the bars light up still lets the
// announcement and the dimming happen.
void HighlightAtLine(Run& run, int line, std::initializer_list<Slot> slots, int glowTicks, int sleepMs,
                     Unlight unlight);

// Whether row 0 falls from index j - 1 to j (never at j = 0). Reads both
// slots, counted, whatever the caller already knows.
bool FallsAt(Run& run, int j);

}  // namespace varno
