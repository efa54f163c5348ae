// SPDX-License-Identifier: GPL-3.0-or-later
// Takes a screenshot of the window in the middle of a run, on whatever
// display it is started on (a virtual one in scripts/screenshot.sh):
// screenshot [--lang ru|en] <file.png> (Russian unless told). The run goes
// on a virtual clock, so the moment is reached at once.
#include <cstdio>
#include <string_view>

#include <QApplication>
#include <QComboBox>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include "algorithms/entries.h"
#include "app/command.h"
#include "app/qt/appearance.h"
#include "app/qt/main_window.h"
#include "app/words.h"

int main(int argc, char** argv) {
    std::string_view language = "ru";
    if (argc == 4 && std::string_view(argv[1]) == "--lang") {
        const varno::Parsed<std::string_view> chosen = varno::ParseLanguage(argv[2]);
        if (!chosen.value) {
            std::fprintf(stderr, "screenshot: --lang: %s\n", chosen.error.c_str());
            return 2;
        }
        language = *chosen.value;
        argv[1] = argv[3];
        argc = 2;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshot [--lang ru|en] <file.png>\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Varno");
    varno::ApplyAppearance();

    bool saved = false;
    int calls = 0;
    varno::VirtualClock clock;
    varno::MainWindow window(&clock, {}, nullptr, varno::Catalogue::For(language));
    window.toolkit().setWaitHook([&](varno::QtToolkit::Wait kind, varno::Micros from, varno::Micros to) {
        // Linear selection into the auxiliary row, a third of the way in,
        // while a probe is lit: bars in two rows, highlights, listing, watch.
        using Wait = varno::QtToolkit::Wait;
        if (++calls < 900 || kind != Wait::Pause || to - from != 200'000 || saved) return;
        QApplication::processEvents();
        const QRect r = window.frameGeometry();
        const QPixmap shot = window.screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
        saved = shot.save(QString::fromLocal8Bit(argv[1]), "PNG");
        varno::Finish(window.program());
    });
    window.show();
    for (int n = 0; n < 50; ++n) QApplication::processEvents();
    varno::Shuffle(window.program());
    window.findChild<QComboBox*>("chooser")->setCurrentIndex(varno::EntryIndex("linear_selection"));
    varno::Start(window.program());
    if (!saved) {
        std::fprintf(stderr, "screenshot: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
