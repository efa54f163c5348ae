// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up as a whole process: everything main() does up to
// the first painted window, then it exits. Timed from outside by bench/performance.sh.
#include <QApplication>
#include <QWindow>

#include "app/layout.h"
#include "app/qt/appearance.h"
#include "app/qt/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(varno::layout::kAppTitle.data()));
    varno::ApplyAppearance();
    varno::MainWindow window;
    window.show();
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) QApplication::processEvents();
    QApplication::processEvents();
    return 0;
}
