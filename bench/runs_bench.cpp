// Whole animated runs through the real window on the offscreen platform with
// the real clock: how much longer a run takes than the sleeps and glide
// frames it asks for, how fast Finish completes a run, and how little CPU a
// run uses while it waits at a breakpoint.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <thread>

#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include "app/commands.h"
#include "app/qt/appearance.h"
#include "app/qt/form.h"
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

// A window whose sleeps are real but counted, with a hook on every sleep.
struct Window {
    long long askedMs = 0;
    long sleeps = 0;
    Clock::time_point lastSleepEnd{};
    std::function<void(int)> onSleep;
    varno::TForm1 form{[this](int ms) {
        ++sleeps;
        askedMs += ms;
        if (onSleep) onSleep(ms);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        lastSleepEnd = Clock::now();
    }};
    Window() {
        form.show();
        QApplication::processEvents();
    }
    void start(int entry) {
        form.findChild<QComboBox*>("ComboBox1")->setCurrentIndex(entry);
        varno::Button4Click(form.context());
    }
};

// Wall time of one animated run against the sleeps and frames it asked for.
void OverheadRatio(benchmark::State& state, int entry, bool descending) {
    for (auto _ : state) {
        Window w;
        if (descending) varno::Button3Click(w.form.context());
        w.askedMs = 0;
        const auto t0 = Clock::now();
        w.start(entry);
        const double wall = Seconds(Clock::now() - t0);
        state.SetIterationTime(wall);
        state.counters["asked_s"] = static_cast<double>(w.askedMs) / 1000.0;
        state.counters["wall_s"] = wall;
        state.counters["ratio"] = wall / (static_cast<double>(w.askedMs) / 1000.0);
    }
}

// Finish at the first sleep of a run from a descending row, then the silent
// rest to the end. A sleep or glide already under way is still served, as it
// must be; the silent part is timed from the last sleep's end.
void SilentCompletion(benchmark::State& state, int entry) {
    for (auto _ : state) {
        Window w;
        varno::Button3Click(w.form.context());
        bool finished = false;
        w.onSleep = [&](int) {
            if (!finished) varno::Button5Click(w.form.context());
            finished = true;
        };
        w.start(entry);
        state.SetIterationTime(Seconds(Clock::now() - w.lastSleepEnd));
    }
}

// Process CPU over ten seconds of waiting at a pause.
void CpuWhileWaiting(benchmark::State& state) {
    for (auto _ : state) {
        Window w;
        double cpu0 = 0;
        Clock::time_point t0{};
        bool armed = false;
        w.onSleep = [&](int ms) {
            if (!armed) {
                armed = true;
                varno::Button6Click(w.form.context());  // Pause: the next line waits
            } else if (ms == 100 && t0 == Clock::time_point{}) {
                t0 = Clock::now();
                cpu0 = CpuSeconds();
                QTimer::singleShot(10000, &w.form, [&w] { varno::Button5Click(w.form.context()); });
            }
        };
        w.start(4);
        const double wall = Seconds(Clock::now() - t0);
        const double cpu = CpuSeconds() - cpu0;
        state.SetIterationTime(wall);
        state.counters["cpu_percent"] = 100.0 * cpu / wall;
    }
}

// One animated exchange in the real window with the real clock.
void Glide(benchmark::State& state, int index1, int index2) {
    Window w;
    varno::Context& ctx = w.form.context();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        varno::ExchangeCells(ctx, 0, index1, 0, index2);
        state.SetIterationTime(Seconds(Clock::now() - t0));
    }
}

// How long the system's 1 ms sleep really lasts: a glide frame's floor.
void SleepOneMs(benchmark::State& state) {
    for (auto _ : state) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

BENCHMARK(SleepOneMs)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OverheadRatio, selection_descending, 4, true)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(OverheadRatio, shell_descending, 6, true)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(OverheadRatio, reverse_merge_descending, 16, true)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Glide, neighbours, 3, 4)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Glide, index0_with_25, 0, 25)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SilentCompletion, bubble, 1)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SilentCompletion, bubble_unbounded, 2)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SilentCompletion, insertion, 3)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SilentCompletion, selection, 4)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SilentCompletion, shaker, 5)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SilentCompletion, shell, 6)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SilentCompletion, shell_temp, 7)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SilentCompletion, shell_bubble, 8)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SilentCompletion, floyd, 9)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SilentCompletion, hoare, 10)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SilentCompletion, hoare_random, 11)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SilentCompletion, merge, 13)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SilentCompletion, natural_merge, 14)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SilentCompletion, linear_selection, 15)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SilentCompletion, reverse_merge, 16)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CpuWhileWaiting)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    varno::ApplyAppearance();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
