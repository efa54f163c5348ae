// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt side of the port: each adapter drives one widget of the window.
// The widgets belong to the window; an adapter only holds a pointer.
#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QFrame>

#include "toolkit/toolkit.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTimer;
class QWidget;

namespace varno {

// A bar's panel. It fills its own face instead of letting Qt auto-fill it:
// auto-filled children count as opaque, and Qt then rebuilds the union of
// all 79 bar rectangles whenever one moves, which made every jump of a
// bar cost several times its painting.
class BarFrame final : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class QtBar final : public BarControl {
public:
    QtBar(QFrame* frame, Colour colour);
    int left() const override;
    int top() const override;
    int height() const override;
    void setLeft(int x) override;
    void setTop(int y) override;
    void setColour(Colour c) override;
    QFrame* frame() const { return frame_; }

private:
    QFrame* frame_;
    Colour colour_;
};

class QtLabel final : public LabelControl {
public:
    explicit QtLabel(QLabel* label) : label_(label) {}
    std::string caption() const override;
    void setCaption(const std::string& text) override;

private:
    QLabel* label_;
};

class QtButton final : public ButtonControl {
public:
    explicit QtButton(QPushButton* button) : button_(button) {}
    bool enabled() const override;
    void setEnabled(bool on) override;

private:
    QPushButton* button_;
};

class QtListing final : public ListingControl {
public:
    explicit QtListing(QListWidget* list) : list_(list) {}
    void clear() override;
    void add(const std::string& text, bool enabled) override;
    int count() const override;
    bool checked(int line) const override;
    void select(int line) override;

private:
    QListWidget* list_;
};

class QtWatch final : public WatchControl {
public:
    explicit QtWatch(QTableWidget* table) : table_(table) {}
    void clear() override;
    int rows() const override;
    std::string name(int row) const override;
    void setValue(int row, const std::string& text) override;
    void append(const std::string& name, const std::string& text) override;

private:
    QTableWidget* table_;
};

class QtChooser final : public ChooserControl {
public:
    explicit QtChooser(QComboBox* combo) : combo_(combo) {}
    int index() const override;

private:
    QComboBox* combo_;
};

// The message loop and the clock of the real window. With the real clock a
// pause blocks the program, not the window: paint and accessibility requests
// are served at once, while input and the fade tick wait for the program's
// next message processing, where they would have landed had the thread
// really slept. With a virtual clock (tests, the recorder) pauses take no
// real time and the fade tick follows virtual time.
class QtToolkit final : public Toolkit {
public:
    enum class Wait { Pause, GlideTick };
    // Called at every pause with its kind and the clock's readings at its
    // start and at its end.
    using WaitHook = std::function<void(Wait kind, Micros from, Micros to)>;

    // `fadeTick` is the program's fade tick; `hasWork` says whether a tick
    // would change anything (not when no highlight is left, nor while the
    // run is paused and they are frozen): only then does the real clock's
    // fade timer run.
    QtToolkit(QWidget* window, VirtualClock* virtualClock, std::function<void()> fadeTick,
              std::function<bool()> hasWork);
    ~QtToolkit() override;

    void processMessages() override;
    Micros now() override;
    void sleep(int ms) override;
    void awaitGlideTick(Micros tick) override;
    void closeWindow() override;

    // Runs before every message processing, while the model is consistent.
    void setBeforeMessages(std::function<void()> hook) { beforeMessages_ = std::move(hook); }
    void setWaitHook(WaitHook hook) { waitHook_ = std::move(hook); }
    // Starts the fade timer (real clock only); the window calls it once it is built.
    void startFading();
    // Restarts the fade timer, on its old beat, if it stopped and now has
    // work again; called at every message processing and after every click.
    void resumeFading();
    QTimer* fadeTimer() const { return fadeTimer_; }
    bool blocked() const { return blocked_; }

private:
    void wait(Wait kind, Micros until);
    void blockUntil(Micros deadline);
    void fadeTimerFired();
    void restartFadingInPhase();

    QWidget* window_;
    VirtualClock* virtual_;
    std::function<void()> fadeTick_;
    std::function<bool()> hasWork_;
    std::function<void()> beforeMessages_;
    WaitHook waitHook_;
    QTimer* fadeTimer_ = nullptr;
    QTimer* wake_ = nullptr;
    QElapsedTimer realClock_;
    Micros fadeOrigin_ = 0;
    bool blocked_ = false;
    bool fadeDeferred_ = false;
};

}  // namespace varno
