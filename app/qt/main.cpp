#include <cstdio>

#include <QApplication>

#include "app/layout.h"
#include "app/qt/appearance.h"
#include "app/qt/form.h"

int main(int argc, char** argv) {
    // Without any display Qt aborts with a long plugin message; say what to
    // do instead.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "varno: no display found; run it on a virtual display: xvfb-run -a %s\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    // The name only: a display name would be appended to the window title.
    QApplication::setApplicationName(QString::fromUtf8(varno::layout::kAppTitle.data(),
                                                     static_cast<qsizetype>(varno::layout::kAppTitle.size())));
    varno::ApplyAppearance();

    varno::TForm1 form;
    form.show();
    return app.exec();
}
