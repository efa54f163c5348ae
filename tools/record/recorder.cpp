// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/record/recorder.h"

#include <algorithm>
#include <cmath>

#include <QBackingStore>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>

#include "app/command.h"
#include "app/qt/main_window.h"

namespace varno::record {

namespace {

// Notes that something inside the window was painted since the last look.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWidget* window) : window_(window) { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool takeChanged() {
        // Paint what the program changed since it last processed messages,
        // as the window does during a pause.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const bool was = changed_;
        changed_ = false;
        return was;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w == window_ || window_->isAncestorOf(w)) changed_ = true;
        }
        return false;
    }

private:
    QWidget* window_;
    bool changed_ = true;
};

// The virtual time of video frame k, counted from the start of the run.
Micros FrameTime(const Plan& plan, long k) {
    return static_cast<Micros>(std::floor(static_cast<double>(k) * plan.speed * 1e6 / plan.fps));
}

long HoldFrames(const Plan& plan) { return std::lround(plan.holdSeconds * plan.fps); }

// Frames whose time falls before the end of the run.
long RunFrames(const Plan& plan, Micros runLength) {
    long k = static_cast<long>(std::ceil(static_cast<double>(runLength) * plan.fps / (plan.speed * 1e6)));
    // Round-off either way: settle on the exact count.
    while (k > 0 && FrameTime(plan, k - 1) >= runLength) --k;
    while (FrameTime(plan, k) < runLength) ++k;
    return k;
}

}  // namespace

long FrameCount(const Plan& plan, Micros runLength) {
    return std::max(1L, RunFrames(plan, runLength)) + HoldFrames(plan);
}

void Record(const Plan& plan, FrameSink& sink) {
    VirtualClock clock;
    MainWindow window(&clock, {}, nullptr, Catalogue::For(plan.language));
    window.show();
    QCoreApplication::processEvents();
    Program& prog = window.program();
    PlaceStartingRow(prog, plan.row);
    PaintWatch paints(&window);

    // The offscreen platform keeps the window's whole picture in its backing
    // store, and processing messages repaints there only what changed:
    // grabbing would paint the whole window again for every frame.
    auto* kept = window.backingStore() ? dynamic_cast<QImage*>(window.backingStore()->paintDevice()) : nullptr;
    QImage grabbed;

    long next = 0;        // the next frame to write
    bool changed = true;  // since the last frame taken
    const Micros start = clock.now();
    const auto write = [&] {
        changed = paints.takeChanged() || changed;
        if (changed && kept) sink.frame(*kept);
        else if (changed) sink.frame(grabbed = window.grab().toImage());
        else sink.repeat();
        changed = false;
    };
    const auto emitUntil = [&](Micros until) {
        for (; start + FrameTime(plan, next) < until; ++next) write();
    };
    // Frame 0 is the window as Start is clicked.
    emitUntil(start + 1);
    window.toolkit().setWaitHook([&](QtToolkit::Wait, Micros, Micros to) { emitUntil(to); });
    window.findChild<QComboBox*>(QStringLiteral("chooser"))->setCurrentIndex(plan.entry);
    Start(prog);
    window.toolkit().setWaitHook({});

    // The frames up to the run's end, then its last look, held.
    emitUntil(start + std::max<Micros>(clock.now() - start, 1));
    for (long k = 0; k < HoldFrames(plan); ++k) write();
}

}  // namespace varno::record
