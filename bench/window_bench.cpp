// SPDX-License-Identifier: GPL-3.0-or-later
// What the user feels: how long the window takes to appear, and what one
// frame of a glide costs (two bars moved, then the bar area repainted).
#include <chrono>
#include <memory>

#include <QApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include "app/qt/appearance.h"
#include "app/wiring.h"
#include "paint_counter.h"
#include "app/qt/main_window.h"

namespace {

using varno::guitest::PaintCounter;

QWidget* BarArea(varno::MainWindow& window) { return window.findChild<QWidget*>(QStringLiteral("barArea")); }

// Runs the event loop until the bar area has painted since `before`; a
// bounded loop so a window that never paints fails rather than hangs.
bool PaintedAfter(const PaintCounter& counter, int before) {
    for (int i = 0; i < 1000 && counter.paints == before; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
    return counter.paints > before;
}

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        varno::VirtualClock clock;
        auto window = std::make_unique<varno::MainWindow>(&clock);
        PaintCounter counter;
        BarArea(*window)->installEventFilter(&counter);
        window->show();
        const bool painted = PaintedAfter(counter, 0);
        const auto t1 = std::chrono::steady_clock::now();
        if (!painted) state.SkipWithError("the window never painted");
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        BarArea(*window)->removeEventFilter(&counter);
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_StartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(25);

void BM_GlideFrame(benchmark::State& state) {
    varno::VirtualClock clock;
    varno::MainWindow window(&clock);
    PaintCounter counter;
    BarArea(window)->installEventFilter(&counter);
    window.show();
    if (!PaintedAfter(counter, 0)) state.SkipWithError("the window never painted");

    varno::Program& prog = window.program();
    auto& p = static_cast<varno::QtBar&>(*prog.views.board.bar({0, 0}));   // the shortest bar of row 0
    auto& q = static_cast<varno::QtBar&>(*prog.views.board.bar({0, 25}));  // the tallest
    const int xP = p.left(), xQ = q.left();
    const int bP = p.top() + p.height(), bQ = q.top() + q.height();
    constexpr int kFrames = 100;
    int g = 0;
    const int paintsBefore = counter.paints;
    for (auto _ : state) {
        // The same interpolation an exchange uses, swept back and forth.
        p.setLeft(((kFrames - g) * xP + g * xQ) / kFrames);
        q.setLeft(((kFrames - g) * xQ + g * xP) / kFrames);
        p.setTop(((kFrames - g) * bP + g * bQ) / kFrames - p.height());
        q.setTop(((kFrames - g) * bQ + g * bP) / kFrames - q.height());
        prog.toolkit.processMessages();
        g = (g + 1) % (kFrames + 1);
    }
    // Proof that each frame really repainted the bar area.
    state.counters["paints_per_frame"] = benchmark::Counter(static_cast<double>(counter.paints - paintsBefore) /
                                                            static_cast<double>(state.iterations()));
    BarArea(window)->removeEventFilter(&counter);
}
BENCHMARK(BM_GlideFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    varno::ApplyAppearance();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
