// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/controls.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>

#include "app/qt/appearance.h"
#include "app/qt/text.h"

namespace varno {

namespace {
void SetBarPalette(QFrame* frame, Colour c) {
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

QtBar::QtBar(QFrame* frame, Colour colour) : frame_(frame), colour_(colour) { SetBarPalette(frame_, colour_); }

int QtBar::left() const { return frame_->x(); }
int QtBar::top() const { return frame_->y(); }
int QtBar::height() const { return frame_->height(); }
void QtBar::setLeft(int x) { frame_->move(x, frame_->y()); }
void QtBar::setTop(int y) { frame_->move(frame_->x(), y); }

void QtBar::setColour(Colour c) {
    // The routines dim every bar at once after each step (Board::dimAll), and
    // most are at rest already; repainting those would cost a full bar-area
    // repaint each time.
    if (c == colour_) return;
    colour_ = c;
    SetBarPalette(frame_, c);
}

void QtBar::setSpokenName(const std::string& name) { frame_->setAccessibleName(ToQ(name)); }

std::string QtLabel::caption() const { return label_->text().toStdString(); }

void QtLabel::setCaption(const std::string& text) {
    label_->setText(ToQ(text));
    label_->adjustSize();
    nameForScreenReaders();
}

void QtLabel::speakAfter(const QString& caption) {
    spokenCaption_ = caption;
    nameForScreenReaders();
}

void QtLabel::nameForScreenReaders() {
    if (!spokenCaption_.isEmpty()) label_->setAccessibleName(spokenCaption_ + QLatin1Char(' ') + label_->text());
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

void QtListing::setChecked(int line, bool on) {
    if (QListWidgetItem* item = list_->item(line)) item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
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

}  // namespace varno
