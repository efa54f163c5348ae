// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/command_line.h"

#include <cstdio>
#include <string>
#include <string_view>

#include <QComboBox>
#include <QTimer>

#include "app/program.h"
#include "app/qt/main_window.h"

namespace varno {

// A refused word costs only itself: it is reported on stderr and reading goes on. An option given
// twice keeps its last good value, since a failed parse leaves the field as it was.
WindowWords ReadWindowWords(int argc, const char* const* argv) {
    WindowWords w;
    auto refuse = [](const std::string& what) { std::fprintf(stderr, "varno: %s; opened without it\n", what.c_str()); };
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        // Shared by all options: the parser and the field to fill are passed in. It moves the
        // loop's own index past the value, so the loop next sees the following option.
        auto take = [&](auto parsed, auto& out) {
            if (i + 1 >= argc) return refuse(std::string(name) + ": needs a value");
            const std::string_view value = argv[++i];
            const auto read = parsed(value);
            if (read.value) out = *read.value;
            else refuse(std::string(name) + ": " + read.error);
        };
        if (name == "--entry") take(ParseEntry, w.moment.entry);
        else if (name == "--input") take(ParseStartingRow, w.input);
        else if (name == "--seed") take(ParseSeed, w.seed);
        else if (name == "--stop") take(ParseStop, w.stop);
        else if (name == "--bp") take(ParseLines, w.moment.ticks);
        else {
            // Its value goes with it: one word refused, one line.
            if (name.starts_with("--") && i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--")) ++i;
            refuse(Quoted(name) + ": not an option of varno (--entry, --input, --seed, --stop, --bp)");
        }
    }
    // The row falls back to a default one here, while w.input stays empty, so that a row not given
    // can still be told from one that was.
    w.moment.words = {w.input.value_or(StartingRow{}), w.seed};
    return w;
}

// Entry, row and seed are applied at once and stay even if the stop is refused. The run itself
// starts later, from a timer holding its own copy of the moment; tied to the window, it is dropped
// if the window goes first.
void OpenWindowWords(MainWindow& window, WindowWords w) {
    Program& p = window.program();
    if (w.moment.entry >= 0)
        if (auto* chooser = window.findChild<QComboBox*>(QStringLiteral("chooser")))
            chooser->setCurrentIndex(w.moment.entry);
    if (w.input) PlaceStartingRow(p, *w.input);
    // Set after the row is placed, so the given seed is the one that stands.
    if (w.seed) p.random.seed = *w.seed;
    if (!w.stop) {
        if (!w.moment.ticks.empty()) std::fprintf(stderr, "varno: --bp: needs --stop; opened without it\n");
        return;
    }
    w.moment.stop = *w.stop;
    // Checked before the ticks: passing it proves the entry valid, which the ticks' check relies
    // on for its listing.
    if (const std::string problem = StopProblem(w.moment); !problem.empty()) {
        std::fprintf(stderr, "varno: --%s; opened without it\n", problem.c_str());
        return;
    }
    if (const std::string problem = TicksProblem(w.moment); !problem.empty()) {
        std::fprintf(stderr, "varno: --%s; the lines are left unticked\n", problem.c_str());
        // One bad line drops them all, yet the run still opens at its stop.
        w.moment.ticks.clear();
    }
    // From the message loop, as a click on Start would: the run waits there.
    QTimer::singleShot(0, &window, [&window, m = w.moment] { window.openAt(m); });
}

}  // namespace varno
