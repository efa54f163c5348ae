// SPDX-License-Identifier: GPL-3.0-or-later
// What the simulation shows at every stop of one stepped run, for the
// browser tests to hold the page to: Pause before Start, at the first stop
// a tick of the given line and Next, then Continue to that line, then
// Finish. One JSON object a stop, and the run's end, on one line.
// Usage: varno_stops_probe <entry> <input> <line>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/starting_row.h"
#include "sim/sim.h"

namespace {

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

std::string Shown(varno::sim::Sim& s) {
    std::string watch;
    for (const auto& [name, value] : s.watchTable().all())
        watch += (watch.empty() ? "" : ",") + std::string("[") + Quoted(name) + "," + Quoted(value) + "]";
    return "{\"line\":" + std::to_string(s.selectedLine()) + ",\"comparisons\":" + Quoted(s.comparisons()) +
           ",\"exchanges\":" + Quoted(s.exchanges()) + ",\"watch\":[" + watch + "]}";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: varno_stops_probe <entry> <input> <line>\n");
        return 2;
    }
    const auto entry = varno::ParseEntry(argv[1]);
    const auto input = varno::ParseStartingRow(argv[2]);
    if (!entry.value || !input.value) {
        std::fprintf(stderr, "varno_stops_probe: %s\n", (entry.value ? input.error : entry.error).c_str());
        return 2;
    }
    const int line = std::atoi(argv[3]);
    varno::sim::Sim s;
    varno::PlaceStartingRow(s.program(), *input.value);
    std::string stops;
    int stop = 0;
    s.atEveryWait([&] {
        stops += (stops.empty() ? "" : ",") + Shown(s);
        switch (stop++) {
            case 0:
                s.tick(line);
                s.click(varno::Command::Next);
                return true;
            case 1: s.click(varno::Command::Continue); return true;
            default: s.click(varno::Command::Finish); return false;
        }
    });
    s.click(varno::Command::Pause);
    s.run(*entry.value);
    std::printf("{\"stops\":[%s],\"end\":%s}\n", stops.c_str(), Shown(s).c_str());
    return 0;
}
