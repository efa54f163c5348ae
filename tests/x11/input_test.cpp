// SPDX-License-Identifier: GPL-3.0-or-later
// Stepping through the real input path: the window on an X server that the
// test's script starts (Xvfb), clicks sent through the X server (XTest, by
// xdotool) from a second thread while the program runs, and what the window
// shows read back on its own thread. A click posted into Qt skips the
// platform's event queue, which is where input at a stop was once lost.
//
// The real clock runs at kSpeed times its pace: the pauses keep their
// mechanism, not their length.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyleHints>
#include <QTableWidget>
#include <QTimer>

#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "algorithms/entries.h"
#include "app/qt/appearance.h"
#include "gui/harness.h"
#include "sim/sim.h"

namespace varno::x11test {
namespace {

using namespace std::chrono_literals;

constexpr double kSpeed = 2.0;
const int kInsertion = EntryIndex("insertion");

// What one stop of a run shows.
struct Stop {
    int line = -1;
    std::string comparisons, exchanges;
    std::vector<std::pair<std::string, std::string>> watch;
    bool operator==(const Stop&) const = default;
};

std::string Describe(const std::vector<Stop>& stops) {
    std::string s;
    for (const Stop& st : stops) {
        s += "[line " + std::to_string(st.line) + ", " + st.comparisons + " " + st.exchanges;
        for (const auto& [n, v] : st.watch) s += ", " + n + "=" + v;
        s += "] ";
    }
    return s;
}

// A click as it came from the X server: where the program stood when its
// release (which is when a click acts) arrived at the window.
struct Arrival {
    bool inPause = false;  // the program was in one of its pauses
    bool atStop = false;   // that pause was a stop's wait
    QtToolkit::Wait kind = QtToolkit::Wait::Pause;
};

// The window as the test's second thread may read it.
struct Snapshot {
    Stop stop;
    long waitsBegun = 0;
    bool atStop = false;
    bool inPause = false;
    QtToolkit::Wait kind = QtToolkit::Wait::Pause;
    Micros leftInPause = 0;
    bool busy = false;
    bool shown = true;
    std::vector<int> row;
    std::map<std::string, bool> enabled;
    std::vector<bool> checked;
    std::vector<QPoint> checkBoxes;
    int chooserIndex = -1;
    std::optional<QPoint> insertionInPopup;
    std::vector<Arrival> arrivals;
    int releasesInPause = 0;
    bool closePending = false;
};

const char* const kButtons[] = {"start", "finish", "ascending", "shuffle", "descending", "pause", "next", "continue"};

// Lives on the window's thread: logs input as it arrives and as it is
// delivered, and publishes what the window shows every 2 ms (the timer is
// served inside the program's pauses too).
class Observer final : public QObject {
public:
    explicit Observer(MainWindow& form) : form_(form) {
        form_.toolkit().setWaitHook([this](QtToolkit::Wait kind, Micros, Micros until) {
            kind_ = kind;
            until_ = until;
        });
        qApp->installEventFilter(this);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] { publish(); });
        timer_.start(2);
        publish();
    }
    ~Observer() override {
        qApp->removeEventFilter(this);
        form_.toolkit().setWaitHook({});
    }

    Snapshot read() const {
        std::lock_guard lock(mutex_);
        return shared_;
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const bool inPause = form_.toolkit().blocked();
        // The window system's events are spontaneous; the program's hand-back
        // of held input is not, and is not a second click.
        if (event->type() == QEvent::MouseButtonRelease && receiver->isWindowType() && event->spontaneous()) {
            arrivals_.push_back({inPause, inPause && form_.program().trace.waitDepth > 0, kind_});
        } else if (event->type() == QEvent::MouseButtonRelease && receiver->isWidgetType() && inPause) {
            ++releasesInPause_;
        }
        return false;
    }

private:
    template <class W>
    W* find(const char* name) const {
        return form_.findChild<W*>(QString::fromUtf8(name));
    }

    void publish() {
        Snapshot s;
        const Program& p = form_.program();
        auto* listing = find<QListWidget>("listing");
        s.stop.line = listing->currentRow();
        s.stop.comparisons = find<QLabel>("comparisons")->text().toStdString();
        s.stop.exchanges = find<QLabel>("exchanges")->text().toStdString();
        auto* watch = find<QTableWidget>("watch");
        for (int r = 0; r < watch->rowCount(); ++r)
            s.stop.watch.emplace_back(watch->item(r, 0) ? watch->item(r, 0)->text().toStdString() : "",
                                      watch->item(r, 1) ? watch->item(r, 1)->text().toStdString() : "");
        s.waitsBegun = p.trace.waitsBegun;
        s.atStop = p.trace.waitDepth > 0;
        s.inPause = form_.toolkit().blocked();
        s.kind = kind_;
        s.leftInPause = s.inPause ? until_ - form_.toolkit().now() : 0;
        s.busy = p.busy;
        s.closePending = p.closePending;
        s.shown = form_.isVisible();
        for (int i = 0; i < kCols; ++i) s.row.push_back(p.board.at(0, i).value);
        for (const char* b : kButtons) s.enabled[b] = find<QPushButton>(b)->isEnabled();
        for (int i = 0; i < listing->count(); ++i) {
            s.checked.push_back(listing->item(i)->checkState() == Qt::Checked);
            s.checkBoxes.push_back(listing->viewport()->mapToGlobal(guitest::CheckBoxCentre(*listing, i)));
        }
        auto* chooser = find<QComboBox>("chooser");
        s.chooserIndex = chooser->currentIndex();
        QAbstractItemView* popup = chooser->view();
        if (popup->isVisible()) {
            const QRect r = popup->visualRect(popup->model()->index(kInsertion, 0));
            if (popup->viewport()->rect().contains(r.center()))
                s.insertionInPopup = popup->viewport()->mapToGlobal(r.center());
        }
        s.arrivals = arrivals_;
        s.releasesInPause = releasesInPause_;
        std::lock_guard lock(mutex_);
        shared_ = std::move(s);
    }

    MainWindow& form_;
    QTimer timer_;
    QtToolkit::Wait kind_ = QtToolkit::Wait::Pause;
    Micros until_ = 0;
    std::vector<Arrival> arrivals_;
    int releasesInPause_ = 0;
    mutable std::mutex mutex_;
    Snapshot shared_;
};

// The user, on the test's second thread: clicks through the X server and
// waits, in real time, for the window to show their effect.
class User {
public:
    User(const Observer& window, std::map<std::string, QPoint> centres, xcb_window_t id)
        : window_(window), centres_(std::move(centres)), id_(id) {}

    Snapshot see() const { return window_.read(); }
    const std::string& failure() const { return failure_; }
    bool failed() const { return !failure_.empty(); }

    bool clickAt(QPoint at) {
        const std::string cmd =
            "xdotool mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1";
        if (std::system(cmd.c_str()) != 0) return fail("xdotool failed: " + cmd);
        return true;
    }
    bool click(const char* button) { return clickAt(centres_.at(button)); }
    // Clicks sent in one go, as fast as the X server takes them.
    bool clickTogether(std::initializer_list<const char*> buttons) {
        std::string cmd = "xdotool";
        for (const char* b : buttons) {
            const QPoint at = centres_.at(b);
            cmd += " mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1";
        }
        if (std::system(cmd.c_str()) != 0) return fail("xdotool failed: " + cmd);
        return true;
    }
    bool tick(int line) {
        const Snapshot s = see();
        if (line >= static_cast<int>(s.checkBoxes.size())) return fail("no listing line " + std::to_string(line));
        return clickAt(s.checkBoxes[static_cast<std::size_t>(line)]);
    }
    // What a window manager sends when the title bar's close button is
    // clicked.
    bool requestClose() {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return fail("no X connection for the close request");
        }
        auto atom = [c](const char* name) {
            xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
                c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
            const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
            std::free(r);
            return a;
        };
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = id_;
        e.type = atom("WM_PROTOCOLS");
        e.data.data32[0] = atom("WM_DELETE_WINDOW");
        e.data.data32[1] = XCB_CURRENT_TIME;
        // Checked, so the request is in before the connection goes.
        xcb_generic_error_t* error = xcb_request_check(
            c, xcb_send_event_checked(c, 0, id_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e)));
        const int code = error ? error->error_code : 0;
        std::free(error);
        xcb_disconnect(c);
        if (code) return fail("the X server refused the close request: error " + std::to_string(code));
        return true;
    }
    bool choose(int entry) {
        if (!click("chooser")) return false;
        if (!until([](const Snapshot& s) { return s.insertionInPopup.has_value(); }, "the chooser's list opens"))
            return false;
        if (!clickAt(*see().insertionInPopup)) return false;
        return until([entry](const Snapshot& s) { return s.chooserIndex == entry; }, "the entry is chosen");
    }

    bool until(const std::function<bool(const Snapshot&)>& holds, const std::string& what,
               std::chrono::milliseconds limit = 10s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (holds(see())) return true;
            std::this_thread::sleep_for(1ms);
        }
        return fail("gave up waiting " + std::to_string(limit.count()) + " ms for: " + what);
    }
    // The next stop after `waits` stops, read once the run stands there.
    std::optional<Stop> stopAfter(long waits, const std::string& what) {
        if (!until([waits](const Snapshot& s) { return s.waitsBegun > waits && s.atStop; }, what)) return {};
        return see().stop;
    }

    bool fail(const std::string& why) {
        failure_ += (failure_.empty() ? "" : "; ") + why;
        return false;
    }

private:
    const Observer& window_;
    std::map<std::string, QPoint> centres_;
    xcb_window_t id_;
    std::string failure_;
};

bool Sorted(const std::vector<int>& row) {
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i] != static_cast<int>(i) + 1) return false;
    return true;
}

class RealInput : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<MainWindow>();
        form->toolkit().setSpeed(kSpeed);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QCoreApplication::processEvents();
        observer = std::make_unique<Observer>(*form);
        std::map<std::string, QPoint> centres;
        for (const char* name : kButtons) centres[name] = centreOf(name);
        centres["chooser"] = centreOf("chooser");
        user = std::make_unique<User>(*observer, centres, static_cast<xcb_window_t>(form->winId()));
    }
    void TearDown() override {
        user.reset();
        observer.reset();
        form.reset();
    }

    QPoint centreOf(const char* name) const {
        const QWidget* w = form->findChild<QWidget*>(QString::fromUtf8(name));
        return w->mapToGlobal(w->rect().center());
    }

    // Runs the user's script on a second thread while this one serves the
    // window (runs nest inside the clicks, as always). A script that fails
    // with a run still going clicks Finish, so the test ends; a window that
    // does not come back even then ends the whole program.
    void act(const std::function<void(User&)>& script) {
        QEventLoop loop;
        std::atomic<bool> returned = false;
        QPushButton* finish = form->findChild<QPushButton*>("finish");
        std::thread second([&] {
            script(*user);
            if (user->see().busy) QMetaObject::invokeMethod(finish, "click", Qt::QueuedConnection);
            QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
            for (int i = 0; i < 400 && !returned; ++i) std::this_thread::sleep_for(50ms);
            if (!returned) {
                std::fprintf(stderr, "the window did not come back: %s\n", user->failure().c_str());
                std::_Exit(1);
            }
        });
        loop.exec();
        returned = true;
        second.join();
    }

    std::unique_ptr<MainWindow> form;
    std::unique_ptr<Observer> observer;
    std::unique_ptr<User> user;
};

// The simulation's stops for the same script: at each stop, the actions
// done there.
std::vector<Stop> SimulatedStops(Command preset, const std::vector<std::vector<sim::Action>>& atStops) {
    sim::Sim sim;
    sim.click(preset);
    sim.click(Command::Pause);
    std::vector<Stop> stops;
    std::size_t k = 0;
    sim.atEveryWait([&] {
        Stop st{sim.selectedLine(), sim.comparisons(), sim.exchanges(), sim.watchTable().all()};
        stops.push_back(st);
        for (const sim::Action& a : atStops[k]) sim.perform(a);
        return ++k < atStops.size();
    });
    sim.run(kInsertion);
    return stops;
}

TEST_F(RealInput, StepsThroughARunAtEveryStop) {
    using sim::Click;
    const std::vector<Stop> expected = SimulatedStops(Command::Descending, {{sim::Tick{6}, Click{Command::Next}},
                                                                            {Click{Command::Next}},
                                                                            {Click{Command::Next}},
                                                                            {Click{Command::Continue}},
                                                                            {Click{Command::Continue}},
                                                                            {Click{Command::Finish}}});
    std::vector<Stop> seen;
    std::vector<int> rowAtEnd;
    std::string counters;
    act([&](User& u) {
        auto stopped = [&](const std::string& after) {
            const long waits = u.see().waitsBegun;
            return [&u, waits, after, &seen] {
                if (auto st = u.stopAfter(waits, "a stop after " + after)) {
                    seen.push_back(*st);
                    return true;
                }
                return false;
            };
        };
        if (!u.click("descending") || !u.until([](const Snapshot& s) { return s.row.front() == 26; }, "row descending"))
            return;
        if (!u.click("pause") || !u.until([](const Snapshot& s) { return !s.enabled.at("pause"); }, "Pause taken"))
            return;
        if (!u.choose(kInsertion)) return;
        auto first = stopped("Start");
        if (!u.click("start") || !first()) return;
        if (!u.tick(6) || !u.until([](const Snapshot& s) { return s.checked.size() > 6 && s.checked[6]; },
                                   "line 6 ticked at the stop"))
            return;
        for (const char* b : {"next", "next", "next", "continue", "continue"}) {
            auto next = stopped(b);
            if (!u.click(b) || !next()) return;
        }
        if (!u.click("finish") || !u.until([](const Snapshot& s) { return !s.busy; }, "the run ends after Finish"))
            return;
        rowAtEnd = u.see().row;
        counters = u.see().stop.comparisons + " " + u.see().stop.exchanges;
    });
    ASSERT_FALSE(user->failed()) << user->failure() << "\nstops so far: " << Describe(seen);
    // The simulation's last stop is where Finish was clicked.
    EXPECT_EQ(Describe(seen), Describe(expected));
    EXPECT_EQ(counters, "??? ???");
    EXPECT_TRUE(Sorted(rowAtEnd));
    EXPECT_EQ(user->see().releasesInPause, 0) << "a click was acted on inside a pause";
}

TEST_F(RealInput, PauseClickedTogetherWithStartThenNextAtEveryStop) {
    // The run as it shows itself at each of its lines: every line ticked
    // at the first stop, and Continue at each (Next would not do: the run
    // resets its stepping once it has announced its first line).
    std::vector<sim::Action> tickAll;
    for (int line = 0; line < 11; ++line) tickAll.emplace_back(sim::Tick{line});
    tickAll.emplace_back(sim::Click{Command::Continue});
    std::vector<std::vector<sim::Action>> continues(2000, {sim::Click{Command::Continue}});
    continues.front() = tickAll;
    const std::vector<Stop> all = SimulatedStops(Command::Descending, continues);
    std::vector<Stop> seen;
    act([&](User& u) {
        if (!u.click("descending") || !u.until([](const Snapshot& s) { return s.row.front() == 26; }, "row descending"))
            return;
        if (!u.choose(kInsertion)) return;
        long waits = u.see().waitsBegun;
        if (!u.clickTogether({"start", "pause"})) return;
        for (int step = 0; step < 6; ++step) {
            const auto st = u.stopAfter(waits, "stop " + std::to_string(step + 1));
            if (!st) return;
            seen.push_back(*st);
            waits = u.see().waitsBegun;
            if (step < 5 && !u.click("next")) return;
        }
        u.click("finish");
        u.until([](const Snapshot& s) { return !s.busy; }, "the run ends after Finish");
    });
    ASSERT_FALSE(user->failed()) << user->failure() << "\nstops so far: " << Describe(seen);
    ASSERT_EQ(seen.size(), 6u);
    // Where Pause lands depends on when the X server delivers it; from
    // there on every Next is one step of the same run.
    bool found = false;
    for (std::size_t i = 0; i + seen.size() <= all.size() && !found; ++i)
        found = std::equal(seen.begin(), seen.end(), all.begin() + static_cast<std::ptrdiff_t>(i));
    EXPECT_TRUE(found) << "not a run of consecutive steps: " << Describe(seen) << "\nthe run's steps begin "
                       << Describe({all.begin(), all.begin() + std::min<std::ptrdiff_t>(12, std::ssize(all))}) << " of "
                       << all.size();
    EXPECT_EQ(user->see().releasesInPause, 0) << "a click was acted on inside a pause";
}

// Clicks that arrive inside a routine's pause or a glide frame's wait land
// at the next message processing: neither lost nor early. A click can miss
// the pause it was aimed at (xdotool takes its time); such a try is made
// again, and at least one of each kind must have arrived inside one.
TEST_F(RealInput, ClicksDuringPausesAndGlidesLandAtTheNextMessageProcessing) {
    bool tickedInPause = false, pausedInGlide = false, finishedInPause = false;
    const int doubleClick = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    std::vector<int> rowAtEnd;
    std::string counters;
    int stoppedAt = -1;
    act([&](User& u) {
        if (!u.click("descending") || !u.until([](const Snapshot& s) { return s.row.front() == 26; }, "row descending"))
            return;
        if (!u.choose(kInsertion) || !u.click("start")) return;
        auto inRoutinePause = [](const Snapshot& s) {
            return s.inPause && !s.atStop && s.kind == QtToolkit::Wait::Pause && s.leftInPause > 80'000;
        };
        // Ticks: each try toggles line 10, which must show the toggle after
        // (the run's last line: as a breakpoint it would only stop the end).
        for (int attempt = 0; attempt < 8 && !tickedInPause; ++attempt) {
            if (!u.until(inRoutinePause, "a routine's pause")) return;
            const std::size_t before = u.see().arrivals.size();
            const bool was = u.see().checked.at(10);
            // A second click on the same box within the double-click time
            // would be a double click, which ticks nothing.
            if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(doubleClick + 50));
            if (!u.tick(10)) return;
            if (!u.until([&](const Snapshot& s) { return s.arrivals.size() > before && s.checked.at(10) != was; },
                         "the tick lands")) {
                const Snapshot s = u.see();
                u.fail("the tick lands: try " + std::to_string(attempt) + ", clicks arrived " +
                       std::to_string(s.arrivals.size() - before) + ", line 10 " +
                       (s.checked.at(10) ? "ticked" : "not ticked") + " (was " + (was ? "ticked" : "not ticked") + ")");
                return;
            }
            tickedInPause = u.see().arrivals[before].inPause;
        }
        // Pause inside a glide: the run stops at the line after the exchange.
        for (int attempt = 0; attempt < 8 && !pausedInGlide; ++attempt) {
            if (!u.until([](const Snapshot& s) { return s.inPause && s.kind == QtToolkit::Wait::GlideTick; },
                         "a glide"))
                return;
            const std::size_t before = u.see().arrivals.size();
            const long waits = u.see().waitsBegun;
            if (!u.click("pause")) return;
            const auto st = u.stopAfter(waits, "the stop after Pause");
            if (!st) return;
            const Arrival a = u.see().arrivals.at(before);
            pausedInGlide = a.inPause && a.kind == QtToolkit::Wait::GlideTick;
            if (pausedInGlide) stoppedAt = st->line;
            if (!u.click("continue") ||
                !u.until([&](const Snapshot& s) { return s.waitsBegun == waits + 1 && !s.atStop; }, "running on"))
                return;
        }
        // Finish inside a routine's pause; a Finish that missed its pause
        // still ends the run, so the next try needs a new one.
        for (int attempt = 0; attempt < 8 && !finishedInPause; ++attempt) {
            if (attempt > 0 && !(u.click("descending") && u.click("start"))) return;
            if (!u.until(inRoutinePause, "a routine's pause")) return;
            const std::size_t before = u.see().arrivals.size();
            if (!u.click("finish")) return;
            if (!u.until([&](const Snapshot& s) { return s.arrivals.size() > before; }, "the click arrives")) return;
            finishedInPause = u.see().arrivals[before].inPause;
            if (!u.until([](const Snapshot& s) { return !s.busy; }, "the run ends after Finish")) return;
        }
        rowAtEnd = u.see().row;
        counters = u.see().stop.comparisons + " " + u.see().stop.exchanges;
    });
    ASSERT_FALSE(user->failed()) << user->failure();
    EXPECT_TRUE(tickedInPause) << "no tick arrived inside a routine's pause in 8 tries";
    EXPECT_TRUE(pausedInGlide) << "no Pause arrived inside a glide in 8 tries";
    EXPECT_EQ(stoppedAt, 7) << "Pause during the exchange stops at the line after it";
    EXPECT_TRUE(finishedInPause) << "no Finish arrived inside a routine's pause in 8 tries";
    EXPECT_EQ(counters, "??? ???");
    EXPECT_TRUE(Sorted(rowAtEnd));
    EXPECT_EQ(user->see().releasesInPause, 0) << "a click was acted on inside a pause";
}

// A click on a control that is disabled at that moment, followed by Finish
// within the same pause of the routine: both are held and handed back
// together, and Finish must still end the run. The clock runs slow here so
// that the two clicks fit in one pause.
TEST_F(RealInput, FinishAfterAClickOnADisabledControlInTheSamePauseEndsTheRun) {
    form->toolkit().setSpeed(0.25);
    std::map<std::string, int> heldTogether;
    act([&](User& u) {
        if (!u.choose(kInsertion)) return;
        auto inLongPause = [](const Snapshot& s) {
            return s.inPause && !s.atStop && s.kind == QtToolkit::Wait::Pause && s.leftInPause > 100'000;
        };
        for (const char* disabled : {"start", "shuffle", "continue"}) {
            for (int attempt = 0; attempt < 4 && !heldTogether[disabled]; ++attempt) {
                if (!u.click("descending") ||
                    !u.until([](const Snapshot& s) { return !s.busy && s.enabled.at("start"); }, "the preset ends") ||
                    !u.click("start") || !u.until(inLongPause, "a routine's pause"))
                    return;
                const std::size_t before = u.see().arrivals.size();
                if (!u.clickTogether({disabled, "finish"})) return;
                if (!u.until([&](const Snapshot& s) { return s.arrivals.size() >= before + 2; }, "both clicks arrive"))
                    return;
                const Snapshot s = u.see();
                const bool together = s.arrivals[before].inPause && s.arrivals[before + 1].inPause;
                if (!u.until([](const Snapshot& t) { return !t.busy && t.enabled.at("start"); },
                             std::string("the run ends after a click on ") + disabled + " and Finish" +
                                 (together ? " in one pause" : "")))
                    return;
                heldTogether[disabled] += together;
            }
        }
    });
    ASSERT_FALSE(user->failed()) << user->failure();
    for (const char* disabled : {"start", "shuffle", "continue"})
        EXPECT_TRUE(heldTogether[disabled])
            << "no click on " << disabled << " and Finish arrived in one pause in 4 tries";
}

TEST_F(RealInput, CloseAtAStopClosesOnceTheRunReturns) {
    bool shownAtStop = false, closed = false;
    act([&](User& u) {
        // An ascending row: Continue then runs to the end without a pause.
        if (!u.click("ascending") || !u.click("pause") || !u.choose(kInsertion)) return;
        const long waits = u.see().waitsBegun;
        if (!u.click("start") || !u.stopAfter(waits, "the first stop")) return;
        if (!u.requestClose() ||
            !u.until([](const Snapshot& s) { return s.closePending; }, "the close request reaches the program"))
            return;
        shownAtStop = u.see().shown && u.see().atStop;
        if (!u.click("continue")) return;
        closed = u.until([](const Snapshot& s) { return !s.busy && !s.shown; }, "the window closes after the run");
    });
    ASSERT_FALSE(user->failed()) << user->failure();
    EXPECT_TRUE(shownAtStop) << "the window stays while the run waits at its stop";
    EXPECT_TRUE(closed) << user->failure();
}

}  // namespace
}  // namespace varno::x11test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    varno::ApplyAppearance();
    return RUN_ALL_TESTS();
}
