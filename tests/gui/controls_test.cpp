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
#include "app/qt/appearance.h"
#include "board/board.h"
#include "harness.h"
#include "paint_counter.h"
#include "tracer/tracer.h"

namespace varno::guitest {
namespace {

// Drives the form's controls through the same interfaces as the logic and checks the outcome on
// the Qt widgets, often down to the pixels grabbed from them. The helper gives the pixel value to
// expect for a bar colour. The fixture stops the fading during set-up, so that timer ticks do not
// recolour bars between a step and its check, and the tick test sends the timer's signal by hand.
// Where a check depends on painting or scrolling, pending events are processed first.
QRgb Rgb(Colour c) { return BarColour(c).rgb(); }

class ControlsTest : public ShownForm {
protected:
    void SetUp() override {
        ShownForm::SetUp();
        stopFading();
        barArea = find<QWidget>("Panel1");
    }
    QFrame* bar(int n) { return find<QFrame>(QStringLiteral("Panel%1").arg(n)); }
    // The colour painted in the middle of a bar, as the user sees it.
    QRgb paintedMiddle(int n) {
        const QRect r = bar(n)->geometry();
        // The bars are children of the bar area, so a bar's geometry is already in the coordinates
        // of the grabbed picture.
        return barArea->grab().toImage().pixel(r.center());
    }
    QWidget* barArea = nullptr;
};

TEST_F(ControlsTest, BarsStartAtTheirPlacesAndColours) {
    const QImage shot = barArea->grab().toImage();
    const QRgb face = FaceColour().rgb();
    EXPECT_EQ(form->palette().color(QPalette::Window).rgb(), face);
    // Panels 2 to 27 are the 26 bars of the sorted row and start red; 28 to 80 start in the face
    // colour.
    for (int n = 2; n <= 80; ++n) {
        SCOPED_TRACE(n);
        const layout::BarPlace place = layout::BarAt(n);
        QFrame* b = bar(n);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->parentWidget(), barArea);
        EXPECT_EQ(b->geometry(), QRect(place.left, place.top, 12, place.height));
        EXPECT_EQ(b->frameShape(), QFrame::Panel);
        EXPECT_EQ(b->frameShadow(), QFrame::Raised);
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(shot.pixel(b->geometry().center()), n <= 27 ? Rgb(Colour::Red) : face);
        // An empty bar is indistinguishable from the background beside it,
        // apart from its bevel.
        if (n > 27) {
            // The second point lies 4 pixels left of the bar at the same height, in the gap beside
            // it.
            EXPECT_EQ(shot.pixel(b->geometry().center()), shot.pixel(b->x() - 4, b->geometry().center().y()));
        }
    }
}

TEST_F(ControlsTest, RecolouringRepaintsOnlyOnAChange) {
    struct Case {
        int panel;
        Colour colour;
        bool repaints;
    };
    // Applied in order on the same window.
    const Case cases[] = {
        {2, Colour::Red, false},   {2, Colour::Yellow, true}, {2, Colour::Yellow, false}, {2, Colour::Face, true},
        {28, Colour::Face, false}, {28, Colour::Red, true},   {54, Colour::Yellow, true},
    };
    // Colours carry over from case to case: panel 2 starts red, so red again paints nothing,
    // yellow paints once it differs, and a second yellow paints nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Panel" << c.panel << " colour " << static_cast<int>(c.colour));
        // Paints still pending from the previous case must be delivered before the filter goes in,
        // or they would be counted for this one.
        QCoreApplication::processEvents();
        PaintCounter counter;
        bar(c.panel)->installEventFilter(&counter);
        ctx().ui.Panel[static_cast<std::size_t>(c.panel)]->setColour(c.colour);
        QCoreApplication::processEvents();
        // The filter comes off before paintedMiddle, because grabbing the area paints the bar as
        // well and would raise the count.
        bar(c.panel)->removeEventFilter(&counter);
        EXPECT_EQ(counter.paints > 0, c.repaints);
        EXPECT_EQ(paintedMiddle(c.panel), Rgb(c.colour));
    }
}

TEST_F(ControlsTest, MovingABarTakesEffectAtOnceAndKeepsTheOtherCoordinate) {
    BarControl& b = *ctx().ui.Panel[10];
    const QPoint start = bar(10)->pos();
    b.setLeft(start.x() + 33);
    EXPECT_EQ(bar(10)->pos(), QPoint(start.x() + 33, start.y()));
    b.setTop(start.y() - 50);
    EXPECT_EQ(bar(10)->pos(), QPoint(start.x() + 33, start.y() - 50));
    EXPECT_EQ(b.left(), start.x() + 33);
    EXPECT_EQ(b.top(), start.y() - 50);
    EXPECT_EQ(b.height(), layout::BarAt(10).height);

    // The next paint shows it at the new place and nothing at the old one.
    QCoreApplication::processEvents();
    const QImage shot = barArea->grab().toImage();
    EXPECT_EQ(shot.pixel(bar(10)->geometry().center()), Rgb(Colour::Red));
    // This point was inside the bar before the move. The shift of 33 is more than the bar's width
    // of 12, so the bar no longer covers it.
    EXPECT_EQ(shot.pixel(start + QPoint(6, 4)), FaceColour().rgb());
}

TEST_F(ControlsTest, CountersWidenToTheirText) {
    for (LabelControl* counter : {ctx().ui.Label8, ctx().ui.Label9}) {
        for (const char* text : {"650", "???", "1234567890123"}) {
            SCOPED_TRACE(text);
            counter->setCaption(text);
            EXPECT_EQ(counter->caption(), text);
        }
    }
    auto* label = find<QLabel>("Label8");
    EXPECT_EQ(label->pos(), QPoint(752, 35));
    // The 13-digit text was set last, so that is the text the label has to hold, while its top
    // left corner stays where it was.
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance("1234567890123"));
}

TEST_F(ControlsTest, WatchAppendsFindsUpdatesAndClears) {
    WatchControl& w = *ctx().ui.ValueListEditor1;
    auto* table = find<QTableWidget>("ValueListEditor1");
    w.append("i", "0");
    w.append("Мин", "7");
    ASSERT_EQ(w.rows(), 2);
    EXPECT_EQ(w.name(0), "i");
    EXPECT_EQ(w.name(1), "Мин");
    w.setValue(1, "12");
    EXPECT_EQ(table->item(1, 1)->text(), "12");
    EXPECT_EQ(table->item(0, 1)->text(), "0");

    // ShowVar matches names regardless of letter case through the port.
    ShowVar(ctx(), "мин", 3);
    // Still two rows: the lower-case name found the existing row, so its value changed and no row
    // was added. The name is Cyrillic, so a match that folds ASCII letters alone would not pass.
    EXPECT_EQ(w.rows(), 2);
    EXPECT_EQ(table->item(1, 1)->text(), "3");

    w.clear();
    EXPECT_EQ(w.rows(), 0);
    // Clearing must take the rows and leave the column titles; QTableWidget::clear() would remove
    // the titles too.
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QStringLiteral("Имя"));
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("Значение"));
}

TEST_F(ControlsTest, OnlyExecutableLinesCanBeTicked) {
    auto* list = find<QListWidget>("CheckListBox1");
    // The listing is emptied first so that the two lines added next have the indexes 0 and 1 used
    // below.
    ClearTrace(ctx());
    AddCodeLine(ctx(), "var i : integer;", false);
    AddCodeLine(ctx(), "begin", true);
    ListingControl& l = *ctx().ui.CheckListBox1;
    ASSERT_EQ(l.count(), 2);

    struct Case {
        int line;
        bool tickable;
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.line);
        QListWidgetItem* item = list->item(c.line);
        EXPECT_EQ(item->checkState(), Qt::Unchecked);
        EXPECT_EQ(item->flags().testFlag(Qt::ItemIsEnabled), c.tickable);
        // Both lines keep the checkable flag, so the enabled flag is what decides whether a click
        // or a key can tick them.
        EXPECT_TRUE(item->flags().testFlag(Qt::ItemIsUserCheckable));

        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, CheckBoxCentre(*list, c.line));
        EXPECT_EQ(l.checked(c.line), c.tickable) << "mouse";

        // Space toggles the current line; select() makes a line current even
        // when it is greyed.
        l.select(c.line);
        // The key acts on the current line, so the checks after it mean something only if that
        // line is the one under test.
        ASSERT_EQ(list->currentRow(), c.line);
        QTest::keyClick(list, Qt::Key_Space);
        EXPECT_FALSE(l.checked(c.line)) << "space";
        QTest::keyClick(list, Qt::Key_Space);
        EXPECT_EQ(l.checked(c.line), c.tickable) << "space again";
    }
}

TEST_F(ControlsTest, SelectedLineIsHighlightedAndScrolledIntoView) {
    auto* list = find<QListWidget>("CheckListBox1");
    ListingControl& l = *ctx().ui.CheckListBox1;
    for (int i = 0; i < 120; ++i) AddCodeLine(ctx(), "line " + std::to_string(i), i % 3 != 0);
    const QRgb base = list->palette().color(QPalette::Base).rgb();
    // Greyed lines (multiples of 3) are highlighted too.
    for (int line : {119, 60, 1, 0, 99}) {
        SCOPED_TRACE(line);
        l.select(line);
        QCoreApplication::processEvents();
        EXPECT_EQ(list->currentRow(), line);
        const bool enabled = line % 3 != 0;
        // Qt does not select a disabled item, so a greyed line is current without being selected,
        // and its highlight has to be seen in the pixels.
        EXPECT_EQ(list->item(line)->isSelected(), enabled);
        EXPECT_LE(list->selectedItems().size(), 1);

        const QRect row = list->visualItemRect(list->item(line));
        ASSERT_TRUE(list->viewport()->rect().contains(row));
        const QImage shot = list->viewport()->grab().toImage();
        // Sampled near the right edge, clear of the check box and the short text, so the pixel
        // shows the row's background.
        const int x = row.right() - 3;
        EXPECT_NE(shot.pixel(x, row.center().y()), base) << "the line is highlighted";
        const int other = line == 0 ? 1 : line - 1;
        const QRect otherRow = list->visualItemRect(list->item(other));
        // The neighbour may be scrolled out of view, for instance when the selected line is at the
        // top edge; then there is no pixel to compare.
        if (list->viewport()->rect().contains(otherRow)) {
            EXPECT_EQ(shot.pixel(x, otherRow.center().y()), base) << "its neighbour is not";
        }
    }
    EXPECT_EQ(list->visualItemRect(list->item(1)).height(), 14);
    l.clear();
    EXPECT_EQ(l.count(), 0);
}

TEST_F(ControlsTest, FadeTickDimsAnExpiredGlow) {
    auto* timer = find<QTimer>("Timer2");
    EXPECT_EQ(timer->interval(), 50);
    // The glows last 1 and 2 ticks and lie on panels 2 and 7, as position p of row 0 is panel p +
    // 2. After one tick the first is red again and the second still yellow.
    GlowCell(ctx(), 0, 0, 1);
    GlowCell(ctx(), 0, 5, 2);
    ASSERT_EQ(paintedMiddle(2), Rgb(Colour::Yellow));
    // One tick, delivered as the timer would deliver it, without waiting.
    QMetaObject::invokeMethod(timer, "timeout");
    QCoreApplication::processEvents();
    EXPECT_EQ(paintedMiddle(2), Rgb(Colour::Red));
    EXPECT_EQ(paintedMiddle(7), Rgb(Colour::Yellow));
}

// Builds a bare form, because the fixture used above stops the fading during set-up and would hide
// whether the timer starts by itself.
TEST(FadeTimer, RunsFromTheStart) {
    TForm1 form;
    auto* timer = form.findChild<QTimer*>("Timer2");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 50);
}

}  // namespace
}  // namespace varno::guitest
