// SPDX-License-Identifier: GPL-3.0-or-later
// varno-record: renders a whole run of the program's window to a video or a
// GIF for lessons, faster than real time and the same on every machine load.
// See varno-record.1.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QPalette>

#include "app/layout.h"
#include "app/qt/appearance.h"
#include "tools/record/options.h"
#include "tools/record/progress.h"
#include "tools/record/recorder.h"
#include "tools/record/temp_file.h"
#include "tools/record/video_writer.h"

namespace {

using namespace varno;
using namespace varno::record;

// Parses the arguments, starts an offscreen Qt application, opens the video writer and lets
// Record() push the frames of the run into a WriterSink. The sink passes each frame to the writer,
// moves the progress bar and turns a writer's failure into an exception, which main() catches. The
// exit code is 2 for bad arguments or a writer that does not open, and 1 for a failure after that.
std::uint32_t Rgb(const QColor& c) { return c.rgb() & 0xFFFFFFu; }

// The colours the window paints with, so a GIF shows them exactly, and the
// pairs whose antialiased edges it needs shades between.
struct WindowColours {
    // Colours as 0xRRGGBB, the alpha byte masked off by Rgb(). No colour stands here twice, as
    // add() sees to.
    std::vector<std::uint32_t> keys;
    std::vector<Blend> blends;
    WindowColours() {
        const QPalette p = QApplication::palette();
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Disabled})
            for (QPalette::ColorRole r :
                 {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::Button,
                  QPalette::ButtonText, QPalette::Highlight, QPalette::HighlightedText, QPalette::Light,
                  QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow, QPalette::AlternateBase})
                add(Rgb(p.color(g, r)));
        add(Rgb(BarColour(Colour::Red)));
        add(Rgb(BarColour(Colour::Yellow)));
        const auto blend = [&](QPalette::ColorGroup g, QPalette::ColorRole ink, QPalette::ColorRole paper) {
            blends.push_back({Rgb(p.color(g, ink)), Rgb(p.color(g, paper))});
        };
        blend(QPalette::Active, QPalette::WindowText, QPalette::Window);
        blend(QPalette::Active, QPalette::Text, QPalette::Base);
        blend(QPalette::Active, QPalette::ButtonText, QPalette::Button);
        blend(QPalette::Active, QPalette::HighlightedText, QPalette::Highlight);
        blend(QPalette::Disabled, QPalette::Text, QPalette::Base);
        blend(QPalette::Disabled, QPalette::ButtonText, QPalette::Button);
    }
    // Palette roles often share a colour. Two groups of 14 roles and the two bar colours make 30
    // calls, so a linear search is enough.
    void add(std::uint32_t c) {
        for (std::uint32_t k : keys)
            if (k == c) return;
        keys.push_back(c);
    }
};

// Keeps references only, so the writer and the bar must outlive it. In main() it is declared after
// both and therefore destroyed first.
class WriterSink final : public FrameSink {
public:
    WriterSink(VideoWriter& writer, ProgressBar& bar, long total) : writer_(writer), bar_(bar), total_(total) {}
    void frame(const QImage& image) override {
        // An image already in RGB32 is shared, not copied. Others are converted, so constBits()
        // points at 32-bit pixels either way.
        const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
        check(writer_.addFrame(rgb.constBits(), static_cast<int>(rgb.bytesPerLine())));
    }
    void repeat() override { check(writer_.repeatLast()); }

private:
    void check(bool ok) {
        // frame() and repeat() return nothing, so an exception is how a failure stops the
        // recording.
        if (!ok) throw std::runtime_error(writer_.error());
        bar_.update(writer_.frames(), total_);
    }
    VideoWriter& writer_;
    ProgressBar& bar_;
    long total_;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    const ParseResult parsed = ParseOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "varno-record: %s\n", parsed.error.c_str());
        return 2;
    }
    const Options& opt = *parsed.options;
    // Answered before Qt starts, so asking for help needs no application object.
    if (opt.help) {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }

    // Always the offscreen platform and the program's own colours: no display
    // is needed, and the same arguments give the same file anywhere.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads both variables while QApplication is being built, so they have to be settled before
    // that.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    // Qt is shown the program name alone and cannot take one of our options for its own. It keeps
    // a reference to this count, which must live as long as app.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(
        QString::fromUtf8(layout::kAppTitle.data(), static_cast<qsizetype>(layout::kAppTitle.size())));
    ApplyAppearance();

    Plan plan;
    plan.entry = opt.entry;
    plan.row = opt.input;
    plan.speed = opt.speed;
    plan.language = opt.language;
    plan.fps = opt.fps;

    InstallInterruptCleanup();
    // Reads the application's palette as it stands, so it has to come after ApplyAppearance().
    const WindowColours colours;
    VideoWriter writer;
    if (!writer.open(opt.out, layout::kClientWidth, layout::kClientHeight, opt.fps,
                     GifColours{colours.keys, colours.blends})) {
        std::fprintf(stderr, "varno-record: %s\n", writer.error().c_str());
        return 2;
    }
    try {
        const long total = FrameCount(plan, RunLength(plan.entry, plan.row));
        ProgressBar bar(ShowProgress(opt.quiet, 2));
        WriterSink sink(writer, bar, total);
        Record(plan, sink);
        bar.finish();
        // The result of finish() counts too: a run whose frames all went through still exits with
        // 1 if the file cannot be completed.
        if (!writer.finish()) throw std::runtime_error(writer.error());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "varno-record: %s\n", e.what());
        return 1;
    }
    return 0;
}
