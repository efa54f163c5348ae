// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include "app/layout.h"
#include "app/moment.h"
#include "app/starting_row.h"
#include "app/qt/appearance.h"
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

// The words from outside the window takes: --entry E --input I --seed S
// --stop N --bp L1,L2, read by the parsers the page's address and the
// recorder use. A word it cannot take is said in one line and left out.
struct Words {
    varno::Moment moment;
    std::optional<varno::StartingRow> input;
    std::optional<std::uint32_t> seed;
    std::optional<long> stop;
};

Words ReadWords(int argc, char** argv) {
    Words w;
    auto refuse = [](const std::string& what) { std::fprintf(stderr, "varno: %s; opened without it\n", what.c_str()); };
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        auto take = [&](auto parsed, auto& out) {
            if (i + 1 >= argc) return refuse(std::string(name) + ": needs a value");
            const std::string_view value = argv[++i];
            const auto read = parsed(value);
            if (read.value) out = *read.value;
            else refuse(std::string(name) + ": " + read.error);
        };
        if (name == "--entry") take(varno::ParseEntry, w.moment.entry);
        else if (name == "--input") take(varno::ParseStartingRow, w.input);
        else if (name == "--seed") take(varno::ParseSeed, w.seed);
        else if (name == "--stop") take(varno::ParseStop, w.stop);
        else if (name == "--bp") take(varno::ParseLines, w.moment.ticks);
        else refuse(varno::Quoted(name) + ": not an option of varno (--entry, --input, --seed, --stop, --bp)");
    }
    w.moment.words = {w.input.value_or(varno::StartingRow{}), w.seed};
    return w;
}

// Puts the words in place as the user would with the chooser and the
// presets; a stop opens the run waiting there, once the window is up.
void Open(varno::MainWindow& window, Words w) {
    varno::Program& p = window.program();
    if (w.moment.entry >= 0)
        if (auto* chooser = window.findChild<QComboBox*>(QStringLiteral("chooser")))
            chooser->setCurrentIndex(w.moment.entry);
    if (w.input) varno::PlaceStartingRow(p, *w.input);
    if (w.seed) p.random.seed = *w.seed;
    if (!w.stop) {
        if (!w.moment.ticks.empty()) std::fprintf(stderr, "varno: --bp: needs --stop; opened without it\n");
        return;
    }
    w.moment.stop = *w.stop;
    if (const std::string problem = varno::StopProblem(w.moment); !problem.empty()) {
        std::fprintf(stderr, "varno: --%s; opened without it\n", problem.c_str());
        return;
    }
    if (const std::string problem = varno::TicksProblem(w.moment); !problem.empty()) {
        std::fprintf(stderr, "varno: --%s; the lines are left unticked\n", problem.c_str());
        w.moment.ticks.clear();
    }
    // From the message loop, as a click on Start would: the run waits there.
    QTimer::singleShot(0, &window, [&window, m = w.moment] { window.openAt(m); });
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
    const Words words = ReadWords(argc, argv);
    varno::MainWindow window(nullptr, {}, nullptr,
                             varno::Catalogue::For(varno::LanguageFor(varno::SystemMessagePreferences())));
    window.show();
    Open(window, words);
    return app.exec();
}
