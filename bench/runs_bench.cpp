// SPDX-License-Identifier: GPL-3.0-or-later
// Whole animated runs through the real window on the offscreen platform with
// the real clock: how much longer a run takes than the sleeps and glide
// frames it asks for, how fast Finish completes a run, and how little CPU a
// run uses while it waits at a breakpoint.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <thread>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QWidget>
#include <QTimer>

#include "algorithms/entries.h"
#include "app/command.h"
#include "app/qt/appearance.h"
#include "app/qt/main_window.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The real window on the real clock, its pauses counted, with a hook on
// every pause of a routine's own.
struct Window {
    using Wait = varno::QtToolkit::Wait;
    varno::Micros askedMicros = 0;  // the routines' pauses plus one tick per glide frame
    long sleeps = 0;
    long glideTicks = 0;
    varno::Micros lastWaitEnd = 0;  // on the toolkit's clock
    std::function<void(int)> onSleep;
    std::function<void()> onGlideTick;  // after each frame has been processed
    std::function<void()> onAnyWait;    // a pause or a glide frame, before it waits
    varno::MainWindow window;
    Window() {
        window.toolkit().setWaitHook([this](Wait kind, varno::Micros from, varno::Micros to) {
            if (onAnyWait) onAnyWait();
            if (kind == Wait::Pause) {
                ++sleeps;
                askedMicros += to - from;
                if (onSleep) onSleep(static_cast<int>((to - from) / 1000));
            } else {
                ++glideTicks;
                askedMicros += varno::kGlideTickMicros;
                if (onGlideTick) onGlideTick();
            }
            lastWaitEnd = to;
        });
        window.show();
        QApplication::processEvents();
    }
    // Seconds since the end of the last pause, on the toolkit's clock.
    double sinceLastWait() { return static_cast<double>(window.toolkit().now() - lastWaitEnd) * 1e-6; }
    void start(int entry) {
        window.findChild<QComboBox*>("chooser")->setCurrentIndex(entry);
        varno::Start(window.program());
    }
};

// Wall time of one animated run against the pauses and glide ticks it asked for.
void OverheadRatio(benchmark::State& state, const char* id, bool descending) {
    const int entry = varno::EntryIndex(id);
    for (auto _ : state) {
        Window w;
        if (descending) varno::ArrangeDescending(w.window.program());
        w.askedMicros = 0;
        const auto t0 = Clock::now();
        w.start(entry);
        const double wall = Seconds(Clock::now() - t0);
        const double asked = static_cast<double>(w.askedMicros) * 1e-6;
        state.SetIterationTime(wall);
        state.counters["asked_s"] = asked;
        state.counters["wall_s"] = wall;
        state.counters["ratio"] = wall / asked;
    }
}

// Finish at the first pause or glide frame of a run from a descending row,
// then the silent rest to the end. A pause or glide already under way is
// still served, as it must be; the silent part is timed from the last
// pause's end.
void SilentCompletion(benchmark::State& state, int entry) {
    for (auto _ : state) {
        Window w;
        varno::ArrangeDescending(w.window.program());
        bool finished = false;
        w.onAnyWait = [&] {
            if (!finished) varno::Finish(w.window.program());
            finished = true;
        };
        w.start(entry);
        state.SetIterationTime(w.sinceLastWait());
    }
}

// Process CPU over ten seconds of waiting at a pause; the window ends at
// the moment Finish is clicked, so the silent rest of the run is not in it.
void CpuWhileWaiting(benchmark::State& state) {
    for (auto _ : state) {
        Window w;
        double cpu0 = 0, cpu1 = 0;
        Clock::time_point t0{}, t1{};
        bool armed = false;
        w.onSleep = [&](int ms) {
            if (!armed) {
                armed = true;
                varno::Pause(w.window.program());  // Pause: the next line waits
            } else if (ms == 100 && t0 == Clock::time_point{}) {
                t0 = Clock::now();
                cpu0 = CpuSeconds();
                QTimer::singleShot(10000, &w.window, [&] {
                    cpu1 = CpuSeconds();
                    t1 = Clock::now();
                    varno::Finish(w.window.program());
                });
            }
        };
        w.start(varno::EntryIndex("selection"));
        const double wall = Seconds(t1 - t0);
        state.SetIterationTime(wall);
        state.counters["cpu_percent"] = 100.0 * (cpu1 - cpu0) / wall;
    }
}

// Process CPU of the shown window with no run and nothing lit: it should
// not wake up at all.
void CpuWhileIdle(benchmark::State& state) {
    const int seconds = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Window w;
        // Let the first fade tick settle the highlights every slot starts with.
        QTimer::singleShot(200, &w.window, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        const auto t0 = Clock::now();
        const double cpu0 = CpuSeconds();
        QTimer::singleShot(seconds * 1000, &w.window, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        const double wall = Seconds(Clock::now() - t0);
        state.SetIterationTime(wall);
        state.counters["cpu_percent"] = 100.0 * (CpuSeconds() - cpu0) / wall;
    }
}

// Counts, frame by frame, how often each of the two gliding bars is painted.
class FramePaints final : public QObject {
public:
    FramePaints(QWidget* p, QWidget* q) : bars_{p, q} {
        for (QWidget* b : bars_) b->installEventFilter(this);
    }
    ~FramePaints() override {
        for (QWidget* b : bars_) b->removeEventFilter(this);
    }
    // Called at the end of each frame: the frame's paints per bar.
    void endFrame() {
        for (int k = 0; k < 2; ++k) {
            if (moved_[k]) {
                minPaints = std::min(minPaints, paints_[k]);
                maxPaints = std::max(maxPaints, paints_[k]);
            }
            paints_[k] = 0;
            moved_[k] = false;
        }
    }
    int minPaints = 1 << 30;
    int maxPaints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        for (int k = 0; k < 2; ++k) {
            if (watched != bars_[k]) continue;
            if (event->type() == QEvent::Paint) ++paints_[k];
            if (event->type() == QEvent::Move) moved_[k] = true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* bars_[2];
    int paints_[2] = {0, 0};
    bool moved_[2] = {false, false};
};

// One animated exchange in the real window with the real clock, against the
// ticks it must last, and how often each frame paints each of the two bars.
void Glide(benchmark::State& state, int row1, int index1, int row2, int index2) {
    Window w;
    varno::Program& prog = w.window.program();
    double frames = 0;
    int minPaints = 1 << 30, maxPaints = 0;
    for (auto _ : state) {
        auto* p = static_cast<varno::QtBar*>(prog.board.cellAt(row1, index1)->bar)->frame();
        auto* q = static_cast<varno::QtBar*>(prog.board.cellAt(row2, index2)->bar)->frame();
        FramePaints paints(p, q);
        w.onGlideTick = [&] { paints.endFrame(); };
        const long ticksBefore = w.glideTicks;
        const auto t0 = Clock::now();
        prog.board.exchange(row1, index1, row2, index2);
        const double wall = Seconds(Clock::now() - t0);
        w.onGlideTick = nullptr;
        frames = static_cast<double>(w.glideTicks - ticksBefore);
        minPaints = std::min(minPaints, paints.minPaints);
        maxPaints = std::max(maxPaints, paints.maxPaints);
        state.SetIterationTime(wall);
        state.counters["wall_over_ticks"] = wall / (frames * static_cast<double>(varno::kGlideTickMicros) * 1e-6);
    }
    state.counters["frames"] = frames;
    // Over every frame that moved a bar: the fewest and the most paints of it.
    state.counters["min_paints_per_frame"] = minPaints;
    state.counters["max_paints_per_frame"] = maxPaints;
}

}  // namespace

BENCHMARK_CAPTURE(OverheadRatio, selection_descending, "selection", true)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(OverheadRatio, shell_descending, "shell", true)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(OverheadRatio, reverse_merge_descending, "reverse_merge", true)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
// Each glide goes back and forth, so every repetition starts from the same places.
BENCHMARK_CAPTURE(Glide, neighbours, 0, 3, 0, 4)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Glide, index0_with_25, 0, 0, 0, 25)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Glide, straight_down, 0, 5, 1, 5)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(CpuWhileWaiting)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(CpuWhileIdle)->Arg(60)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    varno::ApplyAppearance();
    // Every entry with a routine, by its id.
    for (std::size_t i = 0; i < varno::kEntries.size(); ++i) {
        const varno::Entry& e = varno::kEntries[i];
        if (!e.routine) continue;
        benchmark::RegisterBenchmark(("SilentCompletion/" + std::string(e.id)).c_str(), SilentCompletion,
                                     static_cast<int>(i))
            ->Iterations(1)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
