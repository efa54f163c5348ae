// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/controls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "app/qt/appearance.h"

namespace varno {

namespace {
QString ToQ(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

void Paint(QFrame* frame, Colour c) {
    // An empty bar takes the window's palette instead of a copy of its
    // colour, so it keeps matching when the desktop's palette changes.
    if (c == Colour::Face) {
        frame->setPalette(QPalette());
        return;
    }
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, BarColour(c));
    frame->setPalette(pal);
}
}  // namespace

void BarFrame::paintEvent(QPaintEvent* event) {
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
    }
    QFrame::paintEvent(event);
}

QtBar::QtBar(QFrame* frame, Colour colour) : frame_(frame), colour_(colour) { Paint(frame_, colour_); }

int QtBar::left() const { return frame_->x(); }
int QtBar::top() const { return frame_->y(); }
int QtBar::height() const { return frame_->height(); }
void QtBar::setLeft(int x) { frame_->move(x, frame_->y()); }
void QtBar::setTop(int y) { frame_->move(frame_->x(), y); }

void QtBar::setColour(Colour c) {
    // The fade timer dims every bar 20 times a second; repainting unchanged
    // bars would cost a full bar-area repaint each tick.
    if (c == colour_) return;
    colour_ = c;
    Paint(frame_, c);
}

std::string QtLabel::caption() const { return label_->text().toStdString(); }

void QtLabel::setCaption(const std::string& text) {
    label_->setText(ToQ(text));
    label_->adjustSize();
}

bool QtButton::enabled() const { return button_->isEnabled(); }
void QtButton::setEnabled(bool on) { button_->setEnabled(on); }

void QtListing::clear() { list_->clear(); }

void QtListing::add(const std::string& text, bool enabled) {
    auto* item = new QListWidgetItem(ToQ(text));
    // Without ItemIsEnabled the delegate refuses both the click on the box
    // and the space bar, and the line is drawn greyed.
    Qt::ItemFlags flags = Qt::ItemIsUserCheckable | Qt::ItemIsSelectable;
    if (enabled) flags |= Qt::ItemIsEnabled;
    item->setFlags(flags);
    item->setCheckState(Qt::Unchecked);
    list_->addItem(item);
}

int QtListing::count() const { return list_->count(); }

bool QtListing::checked(int line) const {
    const QListWidgetItem* item = list_->item(line);
    return item && item->checkState() == Qt::Checked;
}

void QtListing::select(int line) {
    QListWidgetItem* item = list_->item(line);
    if (!item) return;
    // The current line is the highlighted one, disabled or not (see the
    // listing's delegate); enabled lines are selected as well.
    list_->selectionModel()->setCurrentIndex(list_->model()->index(line, 0), QItemSelectionModel::ClearAndSelect);
    list_->scrollToItem(item);
}

void QtWatch::clear() { table_->setRowCount(0); }
int QtWatch::rows() const { return table_->rowCount(); }

std::string QtWatch::name(int row) const {
    const QTableWidgetItem* item = table_->item(row, 0);
    return item ? item->text().toStdString() : std::string();
}

void QtWatch::setValue(int row, const std::string& text) {
    if (row < 0 || row >= table_->rowCount()) return;
    if (QTableWidgetItem* item = table_->item(row, 1)) item->setText(ToQ(text));
    else table_->setItem(row, 1, new QTableWidgetItem(ToQ(text)));
}

void QtWatch::append(const std::string& name, const std::string& text) {
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setItem(row, 0, new QTableWidgetItem(ToQ(name)));
    table_->setItem(row, 1, new QTableWidgetItem(ToQ(text)));
}

int QtChooser::index() const { return combo_->currentIndex(); }

QtToolkit::QtToolkit(QWidget* window, VirtualClock* virtualClock, std::function<void()> fadeTick,
                     std::function<bool()> hasWork)
    : window_(window), virtual_(virtualClock), fadeTick_(std::move(fadeTick)), hasWork_(std::move(hasWork)) {
    realClock_.start();
    fadeTimer_ = new QTimer(window_);
    fadeTimer_->setObjectName(QStringLiteral("fadeTimer"));
    fadeTimer_->setInterval(static_cast<int>(kFadeTickMicros / 1000));
    QObject::connect(fadeTimer_, &QTimer::timeout, window_, [this] { fadeTimerFired(); });
    // Only wakes a pause at its end; kept, as pauses come ten times a second.
    wake_ = new QTimer(window_);
    wake_->setSingleShot(true);
    wake_->setTimerType(Qt::PreciseTimer);
}

QtToolkit::~QtToolkit() { fadeTimer_->stop(); }

void QtToolkit::startFading() {
    if (virtual_) return;
    fadeOrigin_ = now();
    fadeTimer_->start();
}

void QtToolkit::fadeTimerFired() {
    // After a restart in phase the first interval was shorter; from here on
    // the timer keeps its beat, deferred tick or not.
    const int interval = static_cast<int>(kFadeTickMicros / 1000);
    if (fadeTimer_->interval() != interval) fadeTimer_->setInterval(interval);
    if (!hasWork_()) {
        // Nothing to count down (a tick would change nothing): no reason to
        // wake up 20 times a second.
        fadeTimer_->stop();
        return;
    }
    if (blocked_) {
        // The program is in a pause: the tick lands at its next message
        // processing, and ticks that fall due meanwhile arrive as one.
        fadeDeferred_ = true;
        return;
    }
    fadeTick_();
    if (!hasWork_()) fadeTimer_->stop();
}

void QtToolkit::resumeFading() {
    if (!virtual_ && !fadeTimer_->isActive() && hasWork_()) restartFadingInPhase();
}

void QtToolkit::restartFadingInPhase() {
    // Resume on the timer's old beat, so a highlight lasts as long as it
    // would have had the timer never stopped.
    const Micros since = now() - fadeOrigin_;
    const Micros next = (since / kFadeTickMicros + 1) * kFadeTickMicros - since;
    fadeTimer_->start(static_cast<int>((next + 999) / 1000));
}

void QtToolkit::processMessages() {
    if (virtual_) {
        if (virtual_->takeFadeTick()) fadeTick_();
    } else if (fadeDeferred_) {
        fadeDeferred_ = false;
        fadeTick_();
    }
    if (beforeMessages_) beforeMessages_();
    resumeFading();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

Micros QtToolkit::now() { return virtual_ ? virtual_->now() : realClock_.nsecsElapsed() / 1000; }

void QtToolkit::sleep(int ms) { wait(Wait::Pause, now() + Micros{ms} * 1000); }

void QtToolkit::awaitGlideTick(Micros tick) { wait(Wait::GlideTick, tick); }

void QtToolkit::wait(Wait kind, Micros until) {
    if (waitHook_) waitHook_(kind, now(), until);
    if (virtual_) virtual_->advanceTo(until);
    else blockUntil(until);
}

void QtToolkit::blockUntil(Micros deadline) {
    if (deadline <= now()) return;
    // What a screen reader asks during the pause must already be current.
    if (beforeMessages_) beforeMessages_();
    blocked_ = true;
    for (Micros left = deadline - now(); left > 0; left = deadline - now()) {
        wake_->start(static_cast<int>((left + 999) / 1000));
        // Input stays queued (on X11 and Wayland alike) until the program
        // processes its messages; everything else, paint and accessibility
        // calls among it, is served now.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
    wake_->stop();
    blocked_ = false;
}

void QtToolkit::closeWindow() { window_->close(); }

}  // namespace varno
