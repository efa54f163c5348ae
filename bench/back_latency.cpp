// SPDX-License-Identifier: GPL-3.0-or-later
// How long Back takes in the window: from the key at a stop to the stop
// before it drawn and painted (the run given up, replayed from its start
// off the screen, and shown), at stops spread over the longest run, natural
// merge on the first shuffle. Offscreen, on a virtual clock so the stops
// are reached at once; Back itself runs at the machine's speed.
// Prints the median and the worst in milliseconds, and the stops measured.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QComboBox>

#include "algorithms/entries.h"
#include "app/command.h"
#include "app/moment.h"
#include "app/qt/appearance.h"
#include "app/qt/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    varno::ApplyAppearance();
    using Clock = std::chrono::steady_clock;
    const int entry = varno::EntryIndex("natural_merge");
    const varno::StartingWords words{*varno::ParseStartingRow("random").value, std::nullopt};
    const long stops = varno::StopsOfRun(entry, words);
    constexpr int kSamples = 41;
    std::vector<double> ms;
    for (int s = 0; s < kSamples; ++s) {
        const long k = 2 + (stops - 2) * s / (kSamples - 1);
        varno::VirtualClock clock;
        varno::MainWindow window(&clock);
        window.show();
        QApplication::processEvents();
        window.findChild<QComboBox*>("chooser")->setCurrentIndex(entry);
        varno::Program& p = window.program();
        varno::PlaceStartingWords(p, words);
        int phase = 0;
        Clock::time_point asked;
        // Back is given in the stop's wait, where a key lands.
        window.toolkit().setWaitHook([&](varno::QtToolkit::Wait, varno::Micros, varno::Micros) {
            if (phase != 0 || p.trace.waitDepth == 0) return;
            phase = 1;
            asked = Clock::now();
            varno::Click(p, varno::Command::Back);
        });
        const auto stopped = p.trace.stopped;
        p.trace.stopped = [&] {
            stopped();
            if (phase != 1) return;
            phase = 2;
            window.repaint();
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - asked).count());
            varno::Click(p, varno::Command::Finish);
        };
        window.openAt({entry, words, k, {}});
        if (phase != 2) {
            std::fprintf(stderr, "back_latency: Back at stop %ld never arrived\n", k);
            return 1;
        }
    }
    std::sort(ms.begin(), ms.end());
    std::printf("back_ms median=%.2f max=%.2f samples=%zu stops=%ld\n", ms[ms.size() / 2], ms.back(), ms.size(), stops);
    return 0;
}
