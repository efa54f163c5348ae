// SPDX-License-Identifier: GPL-3.0-or-later
// The port as the logic drives it: bars, counters, the watch, the listing
// and the fade timer, seen through the widgets and the pixels they paint.
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include "app/layout.h"
#include "app/places.h"
#include "app/wiring.h"
#include "app/qt/appearance.h"
#include "board/board.h"
#include "harness.h"
#include "paint_counter.h"
#include "tracer/tracer.h"

namespace varno::guitest {
namespace {

// The tests change the window through the control interfaces, the board or the tracer, then read
// the result back from the Qt widgets, which are found by object name. Where appearance matters
// they grab a widget into an image and compare single pixels with the palette colours. Each test
// gets its own shown window from the fixture, with the fade timer stopped once it is up. Steps
// within a test often build on the state left by the step before, so their order matters.
QRgb Rgb(Colour c) { return BarColour(c).rgb(); }

class ControlsTest : public ShownWindow {
protected:
    void SetUp() override {
        // The base SetUp makes the window, so it has to run before anything is looked up in it.
        ShownWindow::SetUp();
        stopFading();
        barArea = find<QWidget>("barArea");
    }
    // find() fails the test and returns null when no such bar exists, so callers that dereference
    // the result need a valid row and index.
    QFrame* bar(int row, int index) { return find<QFrame>(QString::fromStdString(layout::BarName(row, index))); }
    // The colour painted in the middle of a bar, as the user sees it.
    QRgb paintedMiddle(int row, int index) {
        // geometry() is relative to the parent, which is barArea, so the centre can index the
        // grabbed image directly. The centre also keeps the sample off the bevel.
        const QRect r = bar(row, index)->geometry();
        return barArea->grab().toImage().pixel(r.center());
    }
    QWidget* barArea = nullptr;
};

TEST_F(ControlsTest, BarsStartAtTheirPlacesAndColours) {
    const QImage shot = barArea->grab().toImage();
    const QRgb face = FaceColour().rgb();
    EXPECT_EQ(window->palette().color(QPalette::Window).rgb(), face);
    for (const auto [row, index] : layout::kBarsInOrder) {
        SCOPED_TRACE(layout::BarName(row, index));
        const layout::BarPlace place = layout::StartingBar(row, index);
        QFrame* b = bar(row, index);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->parentWidget(), barArea);
        EXPECT_EQ(b->geometry(), QRect(place.left, place.top, 12, place.height));
        EXPECT_EQ(b->frameShape(), QFrame::Panel);
        EXPECT_EQ(b->frameShadow(), QFrame::Raised);
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(shot.pixel(b->geometry().center()), row == 0 ? Rgb(Colour::Red) : face);
        // An empty bar is indistinguishable from the background beside it,
        // apart from its bevel.
        if (row != 0) {
            // Four pixels left of the bar is still in the gap between columns, so this samples
            // bare background at the same height.
            EXPECT_EQ(shot.pixel(b->geometry().center()), shot.pixel(b->x() - 4, b->geometry().center().y()));
        }
    }
}

TEST_F(ControlsTest, RecolouringRepaintsOnlyOnAChange) {
    struct Case {
        int row, index;
        Colour colour;
        bool repaints;
    };
    // Applied in order on the same window.
    const Case cases[] = {
        {0, 0, Colour::Red, false},          {0, 0, Colour::Yellow, true}, {0, 0, Colour::Yellow, false},
        {0, 0, Colour::Face, true},          {1, 0, Colour::Face, false},  {1, 0, Colour::Red, true},
        {kTempRow, 0, Colour::Yellow, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << layout::BarName(c.row, c.index) << " colour " << static_cast<int>(c.colour));
        // Paints still pending from the window or the previous case are flushed here, or the
        // counter would take them for this case's.
        QCoreApplication::processEvents();
        PaintCounter counter;
        bar(c.row, c.index)->installEventFilter(&counter);
        program().views.board.bar({c.row, c.index})->setColour(c.colour);
        QCoreApplication::processEvents();
        // The filter comes off before paintedMiddle(), whose grab sends paint events of its own to
        // the bar.
        bar(c.row, c.index)->removeEventFilter(&counter);
        EXPECT_EQ(counter.paints > 0, c.repaints);
        EXPECT_EQ(paintedMiddle(c.row, c.index), Rgb(c.colour));
    }
}

TEST_F(ControlsTest, MovingABarTakesEffectAtOnceAndKeepsTheOtherCoordinate) {
    BarControl& b = *program().views.board.bar({0, 8});
    const QPoint start = bar(0, 8)->pos();
    b.setLeft(start.x() + 33);
    // No events are processed between the call and this check, so a move that was merely queued
    // would fail.
    EXPECT_EQ(bar(0, 8)->pos(), QPoint(start.x() + 33, start.y()));
    b.setTop(start.y() - 50);
    EXPECT_EQ(bar(0, 8)->pos(), QPoint(start.x() + 33, start.y() - 50));
    EXPECT_EQ(static_cast<QtBar&>(b).left(), start.x() + 33);
    EXPECT_EQ(static_cast<QtBar&>(b).top(), start.y() - 50);
    EXPECT_EQ(b.height(), layout::StartingBar(0, 8).height);

    // The next paint shows it at the new place and nothing at the old one.
    QCoreApplication::processEvents();
    const QImage shot = barArea->grab().toImage();
    EXPECT_EQ(shot.pixel(bar(0, 8)->geometry().center()), Rgb(Colour::Red));
    // The bar moved 33 pixels right and is 12 wide, so its old and new places do not overlap. The
    // point 6 right and 4 down from the old corner was inside the bar and must now be bare
    // background.
    EXPECT_EQ(shot.pixel(start + QPoint(6, 4)), FaceColour().rgb());
}

TEST_F(ControlsTest, CountersWidenToTheirText) {
    for (LabelControl* counter : {program().views.board.comparisons, program().views.board.exchanges}) {
        for (const char* text : {"650", "???", "1234567890123"}) {
            SCOPED_TRACE(text);
            counter->setCaption(text);
            EXPECT_EQ(counter->caption(), text);
        }
    }
    // The longest text was set last, so the width is checked against that one. The position must
    // stay put: the label grows to the right.
    auto* label = find<QLabel>("comparisons");
    EXPECT_EQ(label->pos(), QPoint(752, 35));
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance("1234567890123"));
}

TEST_F(ControlsTest, WatchAppendsFindsUpdatesAndClears) {
    WatchControl& w = *program().views.watch;
    auto* table = find<QTableWidget>("watch");
    program().trace.show("i", "0");
    program().trace.show("Мин", "7");
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("i"));
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("Мин"));
    // This addresses the row directly, without a name lookup, and must leave row 0 alone.
    w.setValue(1, "12");
    EXPECT_EQ(table->item(1, 1)->text(), "12");
    EXPECT_EQ(table->item(0, 1)->text(), "0");

    // The tracer matches names regardless of letter case.
    program().trace.show("мин", 3);
    // A third row here would mean the Cyrillic capital was not folded and the name was taken for a
    // new one.
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(1, 1)->text(), "3");

    // Clearing must drop the rows but keep the column headers. QTableWidget::clear() does the
    // reverse: it removes the header items and keeps the row count.
    w.clear();
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QStringLiteral("Имя"));
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("Значение"));
}

TEST_F(ControlsTest, OnlyExecutableLinesCanBeTicked) {
    auto* list = find<QListWidget>("listing");
    program().trace.clear();
    program().trace.addLine("var i : integer;", false);
    program().trace.addLine("begin", true);
    ListingControl& l = *program().views.listing;
    ASSERT_EQ(list->count(), 2);

    struct Case {
        int line;
        bool tickable;
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.line);
        QListWidgetItem* item = list->item(c.line);
        EXPECT_EQ(item->checkState(), Qt::Unchecked);
        EXPECT_EQ(item->flags().testFlag(Qt::ItemIsEnabled), c.tickable);
        // Both kinds of line keep the checkable flag and so show a box. What makes a line refuse
        // ticks is that it is not enabled.
        EXPECT_TRUE(item->flags().testFlag(Qt::ItemIsUserCheckable));

        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, CheckBoxCentre(*list, c.line));
        EXPECT_EQ(program().trace.ticked(c.line), c.tickable) << "mouse";
        EXPECT_EQ(item->checkState() == Qt::Checked, c.tickable) << "mouse";

        // Space toggles the current line; select() makes a line current even
        // when it is greyed.
        l.select(c.line);
        ASSERT_EQ(list->currentRow(), c.line);
        QTest::keyClick(list, Qt::Key_Space);
        // For the tickable line the click set the tick, so the first Space removes it and the
        // second restores it. The greyed line stays unticked throughout, so this check holds for
        // both.
        EXPECT_FALSE(program().trace.ticked(c.line)) << "space";
        QTest::keyClick(list, Qt::Key_Space);
        EXPECT_EQ(program().trace.ticked(c.line), c.tickable) << "space again";
    }
}

TEST_F(ControlsTest, SelectedLineIsHighlightedAndScrolledIntoView) {
    auto* list = find<QListWidget>("listing");
    ListingControl& l = *program().views.listing;
    for (int i = 0; i < 120; ++i) program().trace.addLine("line " + std::to_string(i), i % 3 != 0);
    const QRgb base = list->palette().color(QPalette::Base).rgb();
    // Greyed lines (multiples of 3) are highlighted too.
    for (int line : {119, 60, 1, 0, 99}) {
        SCOPED_TRACE(line);
        l.select(line);
        QCoreApplication::processEvents();
        EXPECT_EQ(list->currentRow(), line);
        const bool enabled = line % 3 != 0;
        // A greyed line becomes current but not selected, so its highlight cannot depend on the
        // selection.
        EXPECT_EQ(list->item(line)->isSelected(), enabled);
        EXPECT_LE(list->selectedItems().size(), 1);

        const QRect row = list->visualItemRect(list->item(line));
        ASSERT_TRUE(list->viewport()->rect().contains(row));
        const QImage shot = list->viewport()->grab().toImage();
        // Near the right edge there is neither check box nor text from these short lines, so the
        // pixel shows the row's background.
        const int x = row.right() - 3;
        EXPECT_NE(shot.pixel(x, row.center().y()), base) << "the line is highlighted";
        const int other = line == 0 ? 1 : line - 1;
        const QRect otherRow = list->visualItemRect(list->item(other));
        // The neighbour may lie outside the viewport after scrolling, and then the image has no
        // pixel for it.
        if (list->viewport()->rect().contains(otherRow)) {
            EXPECT_EQ(shot.pixel(x, otherRow.center().y()), base) << "its neighbour is not";
        }
    }
    EXPECT_EQ(list->visualItemRect(list->item(1)).height(), 14);
    l.clear();
    EXPECT_EQ(list->count(), 0);
}

TEST_F(ControlsTest, FadeTickDimsAnExpiredGlow) {
    auto* timer = find<QTimer>("fadeTimer");
    EXPECT_EQ(timer->interval(), 50);
    // The last argument is the glow's length in ticks. After one tick the first bar has none left
    // and returns to red, while the second still has one and stays yellow.
    program().board.glow(0, 0, 1);
    program().board.glow(0, 5, 2);
    ASSERT_EQ(paintedMiddle(0, 0), Rgb(Colour::Yellow));
    // One tick, delivered as the timer would deliver it, without waiting.
    QMetaObject::invokeMethod(timer, "timeout");
    QCoreApplication::processEvents();
    EXPECT_EQ(paintedMiddle(0, 0), Rgb(Colour::Red));
    EXPECT_EQ(paintedMiddle(0, 5), Rgb(Colour::Yellow));
}

TEST_F(ControlsTest, TheFadeTimerRunsFromTheStart) {
    // The fixture has stopped its own window's timer, so a new window is needed. It is never shown
    // and no events are processed, so no tick can change the timer before the check.
    MainWindow fresh;
    auto* timer = fresh.findChild<QTimer*>("fadeTimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 50);
}

}  // namespace
}  // namespace varno::guitest
