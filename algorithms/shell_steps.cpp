// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/shell_steps.h"

#include <string>

#include "tracer/tracer.h"

namespace varno {

// Prepares the trace before a run: cleared first, then the step table as text, four variables at 0
// and the listing.
void ShowShellTrace(Run& run, std::span<const ListingLine> lines) {
    run.trace.clear();
    run.trace.show("a", std::string(kShellStepsWatchText));
    run.trace.show("I", "0");
    run.trace.show("J", "0");
    run.trace.show("K", "0");
    run.trace.show("shag", "0");
    AddListing(run, lines);
}

}  // namespace varno
