// SPDX-License-Identifier: GPL-3.0-or-later
// What the simulation shows at every stop of one stepped run, for the
// browser tests to hold the page to: Pause before Start, at the first stop
// a tick of the given line and Next, then Continue to that line, then
// Finish. One JSON object a stop, and the run's end, on one line.
// With --moment: the run opened at its stop N (bp: the lines ticked), then
// Next, Back and Back again: what each of those stops shows.
// Usage: varno_stops_probe <entry> <input> <line>
//        varno_stops_probe --moment <entry> <input> <stop> [bp]
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/moment.h"
#include "app/words.h"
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

// The moment's stops tell the ticked lines too.
std::string Shown(varno::sim::Sim& s, bool ticks = false) {
    std::string ticked;
    for (std::size_t n = 0; n < s.listing().items.size(); ++n)
        if (s.listing().items[n].checked) ticked += (ticked.empty() ? "" : ",") + std::to_string(n);
    std::string watch;
    for (const auto& [name, value] : s.watchTable().all())
        watch += (watch.empty() ? "" : ",") + std::string("[") + Quoted(name) + "," + Quoted(value) + "]";
    return "{\"line\":" + std::to_string(s.selectedLine()) + ",\"comparisons\":" + Quoted(s.comparisons()) +
           ",\"exchanges\":" + Quoted(s.exchanges()) + ",\"watch\":[" + watch + "]" +
           (ticks ? ",\"ticked\":[" + ticked + "]" : "") + "}";
}

}  // namespace

// The moment's stops: opened at N, then Next, Back, Back.
int Moment(int argc, char** argv) {
    const auto entry = varno::ParseEntry(argv[2]);
    const auto input = varno::ParseStartingRow(argv[3]);
    const auto stop = varno::ParseStop(argv[4]);
    const auto lines = argc > 5 ? varno::ParseLines(argv[5]) : varno::Parsed<std::vector<int>>{std::vector<int>{}, {}};
    if (!entry.value || !input.value || !stop.value || !lines.value) {
        std::fprintf(stderr, "varno_stops_probe: bad moment\n");
        return 2;
    }
    varno::sim::Sim s;
    const varno::StartingWords words{*input.value, std::nullopt};
    varno::PlaceStartingWords(s.program(), words);
    s.choose(*entry.value);
    std::string stops;
    const varno::Command script[] = {varno::Command::Next, varno::Command::Back, varno::Command::Back,
                                     varno::Command::Finish};
    std::size_t k = 0;
    s.atEveryWait([&] {
        stops += (stops.empty() ? "" : ",") + Shown(s, true);
        s.click(script[k]);
        return script[k++] != varno::Command::Finish;
    });
    varno::OpenAt(s.program(), {*entry.value, words, *stop.value, *lines.value});
    std::printf("{\"stops\":[%s]}\n", stops.c_str());
    return 0;
}

int main(int argc, char** argv) {
    if ((argc == 5 || argc == 6) && std::string(argv[1]) == "--moment") return Moment(argc, argv);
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
