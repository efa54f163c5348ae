// SPDX-License-Identifier: GPL-3.0-or-later
// The real window with the real clock, held in one state of a run for
// bench/a11y.sh to read over the accessibility bus:
//   wait   the run waits at a stop (selection, Pause clicked as it starts);
//   sleep  the run is in Hoare's sort from a descending row, whose time
//          asleep is mostly its 1 s pause per activation; the run starts
//          over whenever it ends.
// Prints one line on stdout once the state is reached. After the given
// number of seconds it finishes the run and closes the window.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include "algorithms/entries.h"
#include "app/command.h"
#include "app/layout.h"
#include "app/qt/appearance.h"
#include "app/qt/main_window.h"
#include "tracer/tracer.h"

namespace {

const int kSelection = varno::EntryIndex("selection");
const int kHoare = varno::EntryIndex("hoare");

int Usage(const char* argv0) {
    std::fprintf(stderr, "usage: %s wait|sleep [seconds, 1..3600, default 300]\n", argv0);
    return 2;
}

void Say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) return Usage(argv[0]);
    const std::string mode = argv[1];
    if (mode != "wait" && mode != "sleep") return Usage(argv[0]);
    int seconds = 300;
    if (argc == 3) {
        char* end = nullptr;
        const long s = std::strtol(argv[2], &end, 10);
        if (end == argv[2] || *end != '\0' || s < 1 || s > 3600) return Usage(argv[0]);
        seconds = static_cast<int>(s);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(
        QString::fromUtf8(varno::layout::kAppTitle.data(), static_cast<qsizetype>(varno::layout::kAppTitle.size())));
    varno::ApplyAppearance();
    varno::MainWindow window;
    window.show();
    varno::Program& prog = window.program();
    bool over = false;
    bool sorting = false;  // the preset before each run is no sort

    // Timers fire only where the run processes its messages, as a user's
    // clicks would land.
    QTimer watch;
    watch.setInterval(10);
    bool said = false;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (said || !prog.busy) return;
        if (mode == "sleep") {
            if (!sorting) return;
            said = true;
            Say("sleeping in Hoare's 1 s pauses");
        } else if (prog.trace.waitDepth > 0) {
            said = true;
            Say("waiting at a stop");
        } else {
            varno::Pause(prog);  // until the run stops
        }
    });
    watch.start();

    QTimer::singleShot(seconds * 1000, &window, [&] {
        over = true;
        varno::Finish(prog);
        window.close();
    });

    window.findChild<QComboBox*>("chooser")->setCurrentIndex(mode == "wait" ? kSelection : kHoare);
    QTimer::singleShot(0, &window, [&] {
        if (mode == "wait") {
            varno::Start(prog);
            return;
        }
        while (!over) {
            varno::ArrangeDescending(prog);
            if (over) break;
            sorting = true;
            varno::Start(prog);
        }
    });
    return QApplication::exec();
}
