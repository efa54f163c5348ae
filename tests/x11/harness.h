// SPDX-License-Identifier: GPL-3.0-or-later
// The real input path: the window on an X server that the
// test's script starts (Xvfb), clicks sent through the X server (XTest, by
// xdotool) from a second thread while the program runs, and what the window
// shows read back on its own thread. A click posted into Qt skips the
// platform's event queue, which is where input at a stop was once lost.
//
// The real clock runs at kSpeed times its pace: the pauses keep their
// mechanism, not their length.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QTableWidget>
#include <QTimer>

#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <deque>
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
#include "qt/harness.h"
#include "sim/sim.h"

namespace varno::x11test {

using namespace std::chrono_literals;

inline constexpr double kSpeed = 2.0;
inline const int kInsertion = EntryIndex("insertion");

// What one stop of a run shows.
struct Stop {
    int line = -1;
    std::string comparisons, exchanges;
    std::vector<std::pair<std::string, std::string>> watch;
    bool operator==(const Stop&) const = default;
};

inline std::string Describe(const std::vector<Stop>& stops) {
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
    std::vector<int> linesInView;  // those whose box can be clicked
    int chooserIndex = -1;
    std::vector<std::optional<QPoint>> popupEntries;  // where each shown entry of the open list is
    std::vector<Arrival> arrivals;
    int releasesInPause = 0;
    bool closePending = false;
    // When a release arrived on Finish, and when Start was enabled or
    // disabled, on one steady clock.
    std::vector<std::chrono::steady_clock::time_point> finishReleases;
    std::vector<std::pair<std::chrono::steady_clock::time_point, bool>> startEnabled;
    // What was wrong with the board whenever Start came back.
    std::vector<std::string> boardFaults;
    // Per button: the releases that the window was given while it was
    // enabled, and its clicks.
    std::map<std::string, int> releasesOnEnabled, clicks;
};

// What is wrong with the board when no run is in progress: each value 1 to
// 26 once in the sorted array, nothing anywhere else.
inline std::string BoardFault(const Board& b) {
    std::vector<int> seen(kCols + 1, 0);
    std::string fault;
    for (int i = 0; i < kCols; ++i) {
        const int v = b.at(0, i).value;
        if (v < 1 || v > kCols || seen[static_cast<std::size_t>(v)]++)
            fault += " value " + std::to_string(v) + " at " + std::to_string(i) + ";";
    }
    for (int r = 1; r < kRows; ++r)
        for (int i = 0; i < kCols; ++i)
            if (b.at(r, i).value)
                fault += " row " + std::to_string(r) + " holds " + std::to_string(b.at(r, i).value) + ";";
    if (b.temp().value) fault += " the temporary slot holds " + std::to_string(b.temp().value) + ";";
    return fault;
}

inline const char* const kButtons[] = {"start",      "finish", "ascending", "shuffle",
                                       "descending", "pause",  "next",      "continue"};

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
        for (const char* name : kButtons) {
            QPushButton* b = find<QPushButton>(name);
            buttons_[name] = b;
            connect(b, &QPushButton::clicked, this, [this, name] { ++clicks_[name]; });
        }
        start_ = buttons_.at("start");
        startEnabled_.emplace_back(std::chrono::steady_clock::now(), start_->isEnabled());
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
        const auto now = std::chrono::steady_clock::now();
        if (event->type() == QEvent::MouseButtonRelease && receiver->isWindowType()) {
            if (event->spontaneous()) {
                // Which button it was aimed at, read where it arrived: what
                // the window makes of it is the thing under test.
                const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
                std::string on;
                // (The chooser's open list may lie over a button.)
                if (receiver == form_.windowHandle())
                    for (auto& [name, button] : buttons_)
                        if (button->rect().contains(button->mapFromGlobal(at))) on = name;
                if (on == "finish") finishReleases_.push_back(now);
                aimedAt_.push_back(on);
            }
            // The release goes on to the window now: straight away, or
            // handed back after a pause. On an enabled button it must click.
            if (!(event->spontaneous() && inPause) && !aimedAt_.empty()) {
                const std::string on = aimedAt_.front();
                aimedAt_.pop_front();
                if (!on.empty() && buttons_.at(on)->isEnabled()) ++releasesOnEnabled_[on];
            }
        }
        if (event->type() == QEvent::EnabledChange && receiver == start_) {
            startEnabled_.emplace_back(now, start_->isEnabled());
            if (start_->isEnabled())
                if (std::string fault = BoardFault(form_.program().board); !fault.empty())
                    boardFaults_.push_back(std::move(fault));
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
        // Back has no button in the window: its key clicks it.
        s.enabled["back"] = p.views.button(Command::Back).enabled();
        for (int i = 0; i < listing->count(); ++i) {
            s.checked.push_back(listing->item(i)->checkState() == Qt::Checked);
            const QPoint box = guitest::CheckBoxCentre(*listing, i);
            s.checkBoxes.push_back(listing->viewport()->mapToGlobal(box));
            if (listing->viewport()->rect().contains(box)) s.linesInView.push_back(i);
        }
        auto* chooser = find<QComboBox>("chooser");
        s.chooserIndex = chooser->currentIndex();
        QAbstractItemView* popup = chooser->view();
        if (popup->isVisible()) {
            for (int i = 0; i < popup->model()->rowCount(); ++i) {
                const QRect r = popup->visualRect(popup->model()->index(i, 0));
                s.popupEntries.push_back(popup->viewport()->rect().contains(r.center())
                                             ? std::optional(popup->viewport()->mapToGlobal(r.center()))
                                             : std::nullopt);
            }
        }
        s.arrivals = arrivals_;
        s.releasesInPause = releasesInPause_;
        s.finishReleases = finishReleases_;
        s.startEnabled = startEnabled_;
        s.boardFaults = boardFaults_;
        s.releasesOnEnabled = releasesOnEnabled_;
        s.clicks = clicks_;
        std::lock_guard lock(mutex_);
        shared_ = std::move(s);
    }

    MainWindow& form_;
    QTimer timer_;
    QtToolkit::Wait kind_ = QtToolkit::Wait::Pause;
    Micros until_ = 0;
    std::vector<Arrival> arrivals_;
    int releasesInPause_ = 0;
    QPushButton* start_ = nullptr;
    std::map<std::string, QPushButton*> buttons_;
    std::deque<std::string> aimedAt_;  // releases that arrived and were not given to the window yet
    std::map<std::string, int> releasesOnEnabled_, clicks_;
    std::vector<std::chrono::steady_clock::time_point> finishReleases_;
    std::vector<std::pair<std::chrono::steady_clock::time_point, bool>> startEnabled_;
    std::vector<std::string> boardFaults_;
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
        std::vector<QPoint> points;
        for (const char* b : buttons) points.push_back(centres_.at(b));
        return clickAll(points);
    }
    bool clickAll(const std::vector<QPoint>& points) {
        std::string cmd = "xdotool";
        for (const QPoint at : points)
            cmd += " mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1";
        if (std::system(cmd.c_str()) != 0) return fail("xdotool failed: " + cmd);
        return true;
    }
    QPoint centre(const std::string& button) const { return centres_.at(button); }
    // Keys pressed through the X server, as xdotool names them ("shift+F8").
    bool key(const char* keys) {
        const std::string cmd = std::string("xdotool key ") + keys;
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
        auto shown = [entry](const Snapshot& s) {
            return static_cast<int>(s.popupEntries.size()) > entry && s.popupEntries[std::size_t(entry)];
        };
        if (!until(shown, "the chooser's list opens with entry " + std::to_string(entry) + " in view")) return false;
        if (!clickAt(*see().popupEntries[std::size_t(entry)])) return false;
        return until([entry](const Snapshot& s) { return s.chooserIndex == entry && s.popupEntries.empty(); },
                     "entry " + std::to_string(entry) + " is chosen and the list closes");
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

inline bool Sorted(const std::vector<int>& row) {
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

}  // namespace varno::x11test
