// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/moment.h"

#include "algorithms/entries.h"
#include "app/command.h"
#include "app/headless.h"
#include "app/program.h"

namespace varno {

// Makes the sort really run, on a fresh plain toolkit of its own, so the window's program is left
// alone and the count is exact for these words. The number the tracer has reached when the routine
// returns is the number of stops. An entry without a routine gives 0.
long StopsOfRun(int entry, const StartingWords& words) {
    const Routine routine = RoutineFor(entry);
    if (!routine) return 0;
    PlainToolkit headless;
    Program& p = headless.program();
    PlaceStartingWords(p, words);
    // Counted and traced, nothing drawn and no pauses: the lines announced.
    p.mode.begin();
    p.mode.replay();
    p.trace.beginRun();
    routine(p.run);
    return p.trace.number();
}

// The entry is checked first because the message further down uses it as an index into kEntries.
// Each call costs a whole run of the sort.
std::string StopProblem(const Moment& m) {
    if (!RoutineFor(m.entry)) return "stop: needs an entry";
    const long stops = StopsOfRun(m.entry, m.words);
    // The last stop is still a valid one: of 40 stops, 40 passes and 41 is refused.
    if (m.stop <= stops) return {};
    const std::string id(kEntries[static_cast<std::size_t>(m.entry)].id);
    return "stop: " + std::to_string(m.stop) + " is past the end of the run of " + id + " from " + Words(m.words.row) +
           ", which has " + std::to_string(stops) + (stops == 1 ? " stop" : " stops");
}

std::string TicksProblem(const Moment& m) {
    const std::span<const ListingLine> lines = ListingFor(m.entry);
    for (int line : m.ticks)
        if (line < 1 || static_cast<std::size_t>(line) > lines.size() ||
            !lines[static_cast<std::size_t>(line - 1)].executable)
            return "bp: line " + std::to_string(line) + " is not a line a run of " +
                   std::string(m.entry >= 0 ? kEntries[static_cast<std::size_t>(m.entry)].id : "no entry") +
                   " can stop at";
    return {};
}

void OpenAt(Program& p, const Moment& m) {
    std::vector<int> lines;
    for (int line : m.ticks) lines.push_back(line - 1);
    p.trace.presetTicks(lines);
    // Ticks and stop are in place before the click, which begins the run.
    p.history.openAt = m.stop;
    Click(p, Command::Start);
}

std::string MomentQuery(const Program& p) {
    if (!p.history.start) return {};
    const RunHistory::Start& start = *p.history.start;
    std::string q =
        "entry=" + std::string(kEntries[static_cast<std::size_t>(start.entry)].id) + "&input=" + Words(start.words.row);
    if (start.words.seed) q += "&seed=" + std::to_string(*start.words.seed);
    // At a stop the last one seen is the line the run is at.
    if (p.history.seen.empty() || p.history.seen.back().number != p.trace.number()) return q;
    q += "&stop=" + std::to_string(p.trace.number());
    std::string ticks;
    for (int n = 0; n < p.trace.lineCount(); ++n)
        if (p.trace.ticked(n)) {
            if (!ticks.empty()) ticks += ',';
            ticks += std::to_string(n + 1);
        }
    if (!ticks.empty()) q += "&bp=" + ticks;
    return q;
}

}  // namespace varno
