// SPDX-License-Identifier: GPL-3.0-or-later
// The recorder end to end: whole runs rendered through the real window and
// read back from the files, and the command line as a user meets it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include "algorithms/entries.h"
#include "app/headless.h"
#include "app/layout.h"
#include "app/places.h"
#include "app/qt/appearance.h"
#include "app/qt/main_window.h"
#include "read_back.h"
#include "tools/record/recorder.h"
#include "sim/sim.h"

namespace varno::record::test {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string err;
};

// Runs varno-record with the arguments; stderr captured.
Outcome RunRecorder(const std::vector<std::string>& args, const fs::path& dir) {
    const fs::path errFile = dir / ".stderr";
    std::string cmd = "cd '" + dir.string() + "' && '" VARNO_RECORD_BIN "'";
    for (const std::string& a : args) cmd += " '" + a + "'";
    cmd += " 2>'" + errFile.string() + "'";
    Outcome o;
    const int rc = std::system(cmd.c_str());
    o.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    std::ifstream in(errFile);
    o.err.assign(std::istreambuf_iterator<char>(in), {});
    fs::remove(errFile);
    return o;
}

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The window as the recorder starts it, with the row given, grabbed offscreen;
// `counters` overrides the two counters' texts when given.
QImage StartWindow(const StartingRow& row, const char* comparisons = nullptr, const char* exchanges = nullptr) {
    VirtualClock clock;
    MainWindow window(&clock);
    window.show();
    QCoreApplication::processEvents();
    PlaceStartingRow(window.program(), row);
    if (comparisons) window.program().views.board.comparisons->setCaption(comparisons);
    if (exchanges) window.program().views.board.exchanges->setCaption(exchanges);
    QCoreApplication::processEvents();
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Share of pixels of `a` farther than `tolerance` from the decoded picture.
double Mismatch(const QImage& a, const Picture& b, int tolerance, QRect area = {}) {
    if (area.isNull()) area = a.rect();
    long bad = 0, all = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x, ++all)
            if (ChannelDistance(a.pixel(x, y) & 0xFFFFFF, b.at(x, y)) > tolerance) ++bad;
    return static_cast<double>(bad) / static_cast<double>(all);
}

// The height of the bar's face in the middle column of a row-0 slot: red,
// or yellow while it is still lit.
int BarHeightAt(const Picture& p, int index) {
    const int x = layout::PlaceOf(0, index).left + layout::kBarWidth / 2;
    int face = 0;
    for (int y = 0; y < 233; ++y) {
        const uint32_t c = p.at(x, y);
        if (ChannelDistance(c, kRed) <= 40 || ChannelDistance(c, kYellow) <= 40) ++face;
    }
    return face;
}

class Recorder : public ::testing::Test {
protected:
    ScratchDir dir;
};

TEST_F(Recorder, AGifOfARunShowsItFromTheStartWindowToTheSortedRowAndItsCounters) {
    // Selection from a descending row: 650 comparisons and 13 exchanges,
    // as the figures table has it.
    sim::Sim s;
    s.click(Command::Descending);
    const long long start = s.now();
    s.run(EntryIndex("selection"));
    const Micros length = s.now() - start;
    ASSERT_EQ(s.comparisons(), "650");
    ASSERT_EQ(s.exchanges(), "13");

    const Outcome o = RunRecorder(
        {"--entry", "selection", "--input", "desc", "--speed", "16", "--fps", "30", "--quiet", "--out", "run.gif"},
        dir.path());
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err.find("varno-record"), std::string::npos) << o.err;
    Decoded d;
    ASSERT_EQ(ReadBack(dir / "run.gif", &d), "");

    // The run's virtual length at 16 times, at 30 frames a second, and two
    // seconds of the last frame.
    const double expected = static_cast<double>(length) * 1e-6 / 16 * 30 + 2 * 30;
    EXPECT_NEAR(d.frames, expected, 1.0);
    ASSERT_EQ(d.width, 1015);
    ASSERT_EQ(d.height, 711);

    StartingRow desc;
    desc.kind = StartingRow::Kind::Descending;
    EXPECT_LT(Mismatch(StartWindow(desc), d.first, 24), 0.002) << "the first frame is the start window";
    for (int i = 0; i < 26; ++i) EXPECT_NEAR(BarHeightAt(d.first, i), 8 * (26 - i) - 1, 2) << "first, index " << i;
    for (int i = 0; i < 26; ++i) EXPECT_NEAR(BarHeightAt(d.last, i), 8 * (i + 1) - 1, 2) << "last, index " << i;

    // The counters read what the simulation ends with: the last frame's
    // counter area against the window drawn with those texts, and not with
    // texts one off.
    const QRect counters(752, 35, 40, 30);
    StartingRow asc;
    const QImage drawn = StartWindow(asc, "650", "13");
    if (const char* dump = std::getenv("VARNO_DUMP")) {
        drawn.copy(counters).save(QString::fromUtf8(dump) + "-drawn.png");
        QImage last(d.last.width, d.last.height, QImage::Format_RGB32);
        for (int y = 0; y < d.last.height; ++y)
            for (int x = 0; x < d.last.width; ++x) last.setPixel(x, y, d.last.at(x, y) | 0xFF000000u);
        last.save(QString::fromUtf8(dump) + "-last.png");
    }
    EXPECT_LT(Mismatch(drawn, d.last, 24, counters), 0.01);
    EXPECT_GT(Mismatch(StartWindow(asc, "651", "13"), d.last, 24, counters), 0.01);
    EXPECT_GT(Mismatch(StartWindow(asc, "650", "12"), d.last, 24, counters), 0.01);
}

// The recorder takes the window's picture from its backing store, where
// processing messages repaints only what changed. Every frame, and every
// repeat, must still be the window as a whole repaint draws it.
class WholeRepaintCheck final : public FrameSink {
public:
    void frame(const QImage& image) override {
        last_ = image.convertToFormat(QImage::Format_RGB32);
        check(last_);
        ++frames;
    }
    void repeat() override {
        check(last_);
        ++repeats;
    }
    int frames = 0, repeats = 0, wrong = 0;
    int firstWrong = -1;

private:
    void check(const QImage& picture) {
        MainWindow* window = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = dynamic_cast<MainWindow*>(w)) window = m;
        ASSERT_NE(window, nullptr);
        if (window->grab().toImage().convertToFormat(QImage::Format_RGB32) == picture) return;
        if (firstWrong < 0) firstWrong = frames + repeats;
        ++wrong;
    }
    QImage last_;
};

TEST_F(Recorder, EveryFrameIsTheWholeWindowAsRepainted) {
    struct Case {
        const char* entry;
        StartingRow::Kind row;
    } cases[] = {{"selection", StartingRow::Kind::Descending}, {"natural_merge", StartingRow::Kind::Shuffled}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Plan plan;
        plan.entry = EntryIndex(c.entry);
        plan.row.kind = c.row;
        plan.speed = 16;
        WholeRepaintCheck check;
        Record(plan, check);
        EXPECT_EQ(check.frames + check.repeats, FrameCount(plan, RunLength(plan.entry, plan.row)));
        EXPECT_GT(check.frames, 100);
        EXPECT_EQ(check.wrong, 0) << "first at frame " << check.firstWrong;
    }
}

TEST_F(Recorder, TheSameArgumentsGiveTheSameBytes) {
    for (const char* ext : {"mp4", "webm", "gif"}) {
        SCOPED_TRACE(ext);
        const std::string a = std::string("a.") + ext, b = std::string("b.") + ext;
        for (const std::string& out : {a, b}) {
            const Outcome o = RunRecorder(
                {"--entry", "1", "--input", "3,1,2,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26",
                 "--speed", "16", "--fps", "10", "--quiet", "--out", out},
                dir.path());
            ASSERT_EQ(o.status, 0) << o.err;
        }
        const std::string first = Bytes(dir / a);
        EXPECT_GT(first.size(), 1000u);
        EXPECT_TRUE(first == Bytes(dir / b));
    }
}

TEST_F(Recorder, BadInputGetsOneLineStatusTwoAndNoFile) {
    struct Case {
        std::vector<std::string> args;
        const char* says;  // part of the message
    } cases[] = {
        {{"--entry", "quicksort", "--out", "x.mp4"}, "quicksort"},
        {{"--entry", "0", "--out", "x.mp4"}, "separator"},
        {{"--entry", "12", "--out", "x.mp4"}, "separator"},
        {{"--entry", "shell", "--input", "1,2,3", "--out", "x.mp4"}, "26"},
        {{"--entry", "shell", "--input", "1,1,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26",
          "--out", "x.mp4"},
         "1"},
        {{"--entry", "shell", "--speed", "32", "--out", "x.mp4"}, "speed"},
        {{"--entry", "shell", "--speed", "0.1", "--out", "x.mp4"}, "speed"},
        {{"--entry", "shell", "--fps", "0", "--out", "x.mp4"}, "fps"},
        {{"--entry", "shell", "--fps", "500", "--out", "x.mp4"}, "fps"},
        {{"--entry", "shell", "--out", "x.avi"}, "avi"},
        {{"--entry", "shell", "--out", "no/such/dir/x.mp4"}, "x.mp4"},
        {{"--entry", "shell", "--out", "/proc/x.gif"}, "x.gif"},
        {{"--entry", "shell", "--input", "random:0", "--out", "x.mp4"}, "random"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        const Outcome o = RunRecorder(c.args, dir.path());
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        EXPECT_TRUE(dir.names().empty()) << "left behind: " << dir.names().front();
    }
}

TEST_F(Recorder, AnInterruptedRecordingLeavesNoFile) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (chdir(dir.path().c_str()) != 0) _exit(99);
        execl(VARNO_RECORD_BIN, VARNO_RECORD_BIN, "--entry", "natural_merge", "--input", "random", "--quiet", "--out",
              "long.mp4", static_cast<char*>(nullptr));
        _exit(98);
    }
    // Wait until the recording is under way: its temporary file is there.
    bool started = false;
    for (int n = 0; n < 200 && !started; ++n) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        started = !dir.names().empty();
    }
    ASSERT_TRUE(started);
    kill(pid, SIGINT);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0));
    EXPECT_TRUE(dir.names().empty()) << "left behind: " << dir.names().front();
}

}  // namespace
}  // namespace varno::record::test

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    varno::ApplyAppearance();
    return RUN_ALL_TESTS();
}
