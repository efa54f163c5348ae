// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison of one neighbour pair that both bubble sorts and the
// shaker's upward half share; they differ only in the lines they announce.
#pragma once

#include "algorithms/run.h"
#include "tracer/tracer.h"

namespace varno {

// Listing lines of one comparison step, in the order the listing has them.
struct NeighbourLines {
    LineNumber forLine;    // "for i:=..."
    LineNumber ifLine;     // "if M[i]>M[i+1] then begin"
    LineNumber swapLine;   // "Swap(M[i],M[i+1]);"
    LineNumber clearLine;  // "e:=false; ..."
    LineNumber ifEnd;      // the if's "end;"
    LineNumber forEnd;     // the for's "end;"
};

// Compares M[i] with M[i+1] and exchanges them when out of order; an
// exchange clears e. The pair is lit while it is looked at and dimmed as
// soon as it has been compared or exchanged.
void NeighbourStep(Run& run, int i, bool& e, const NeighbourLines& lines);

}  // namespace varno
