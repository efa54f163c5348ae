// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QApplication>

#include "app/layout.h"
#include "app/qt/appearance.h"
#include "app/qt/command_line.h"
#include "app/qt/main_window.h"
#include "app/qt/text.h"

namespace {

bool ConnectsTo(const std::string& path, bool abstract) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof addr.sun_path) {
        close(fd);
        return false;
    }
    std::memcpy(addr.sun_path + offset, path.data(), path.size());
    const auto len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    const bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&addr), len) == 0;
    close(fd);
    return ok;
}

// Whether an X display that Qt would use is there. Only local displays
// (":N", "unix:N") are checked; a remote one is left to Qt.
bool XDisplayReachable(const char* display) {
    std::string d = display;
    if (d.rfind("unix:", 0) == 0) d.erase(0, 4);
    if (d.empty() || d[0] != ':') return true;
    const std::string number = d.substr(1, d.find('.') - 1);
    const std::string path = "/tmp/.X11-unix/X" + number;
    return ConnectsTo(path, false) || ConnectsTo(path, true);
}

}  // namespace

int main(int argc, char** argv) {
    // Without a display Qt aborts with a long plugin message; say what to do
    // instead.
    const char* display = std::getenv("DISPLAY");
    const bool noDisplay = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                           (display == nullptr || *display == '\0' || !XDisplayReachable(display));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && noDisplay) {
        std::fprintf(stderr, "varno: no display found; run it on a virtual display: xvfb-run -a %s\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    // The name only: a display name would be appended to the window title.
    QApplication::setApplicationName(varno::ToQ(varno::layout::kAppTitle));
    // Wayland matches the window to its menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.varno.varno"));
    varno::ApplyAppearance();

    // The system's language of messages, as gettext reads it; Russian where
    // the program has no translation for it.
    // After Qt has taken its own options out of the command line.
    const varno::WindowWords words = varno::ReadWindowWords(argc, argv);
    varno::MainWindow window(nullptr, {}, nullptr,
                             varno::Catalogue::For(varno::LanguageFor(varno::SystemMessagePreferences())));
    window.show();
    varno::OpenWindowWords(window, words);
    return app.exec();
}
