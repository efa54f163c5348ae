// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/listing.h"

#include "tracer/tracer.h"

namespace varno {

// Turns listing lines into text for the tracer. ShowTrace clears the trace, adds the watch rows,
// then passes the lines to AddListing, which words each comment from the run's catalogue; Shown
// returns the bare code when a comment has no id.
std::string Shown(const ListingLine& line, std::string_view words) {
    std::string out(line.code);
    if (line.comment.id.empty()) return out;
    out += line.opening;
    out += words;
    out += " }";
    return out;
}

void AddListing(Run& run, std::span<const ListingLine> lines) {
    for (const ListingLine& line : lines) run.trace.addLine(Shown(line, run.texts(line.comment)), line.executable);
}

void ShowTrace(Run& run, std::span<const StartingWatchRow> watch, std::span<const ListingLine> lines) {
    run.trace.clear();
    for (const StartingWatchRow& row : watch) run.trace.show(std::string(row.name), std::string(row.initial));
    AddListing(run, lines);
}

}  // namespace varno
