// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it first appears: frame, controls, focus order, icon.
#include <string_view>

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "algorithms/entries.h"
#include "app/layout.h"
#include "app/spoken.h"
#include "harness.h"

namespace varno::guitest {
namespace {

using WindowTest = ShownWindow;

// Checks the main window as it stands before any run: its frame, the place and text of the
// controls, the empty lists and zero counters, and the path of the Tab key. The fixture shows the
// window, and the tests reach widgets by object name through find. Positions, captions and focus
// order are compared with the tables in layout, so a change there is followed, while sizes, fonts
// and column widths are written out here and must be changed by hand. The Tab test alone fills the
// watch and the listing, through program().views.
TEST_F(WindowTest, FixedSizeTitleAndFrameButtons) {
    EXPECT_EQ(window->objectName(), "mainWindow");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Программы сортировок"));
    EXPECT_EQ(window->size(), QSize(1015, 711));
    // Equal limits are what keep the user from resizing; the size above would also hold for a
    // resizable window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());

    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    // This flag switches off Qt's default title bar hints, leaving those the window asks for by
    // name.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(window->windowIcon().isNull());
}

TEST_F(WindowTest, EveryControlStandsWhereTheLayoutPutsIt) {
    for (const layout::Control& c : layout::kControls) {
        if (c.keyOnly) continue;  // no widget: a key
        SCOPED_TRACE(std::string(c.name));
        QWidget* w = find<QWidget>(ToQ(c.name));
        ASSERT_NE(w, nullptr);
        // Qt gives a child's position relative to its parent, so the coordinates below mean
        // nothing until the parent is known to be right.
        const QString parentName = c.parent == layout::Parent::BarArea ? "barArea" : "mainWindow";
        EXPECT_EQ(w->parentWidget()->objectName(), parentName);
        EXPECT_TRUE(w->isVisible());

        if (c.kind == layout::Kind::Label) {
            // Labels size themselves to their text.
            auto* label = qobject_cast<QLabel*>(w);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->pos(), QPoint(c.left, c.top));
            EXPECT_EQ(label->text(), ToQ(c.caption.source));
            // A lower bound only: a wider label passes, a narrower one would cut its text.
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
            EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
            continue;
        }
        EXPECT_EQ(w->geometry(), QRect(c.left, c.top, c.width, c.height));
        if (c.kind == layout::Kind::Button) {
            auto* b = qobject_cast<QPushButton*>(w);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->text(), ToQ(c.caption.source));
            // A hint of its own, else its key (and Back's, beside the stepping buttons).
            EXPECT_EQ(b->toolTip(), ToQ(c.hint.source.empty() ? layout::KeyDescription({}, c) : c.hint.source));
            EXPECT_TRUE(b->isEnabled());
            // In a dialog, Enter presses a default or auto-default button, even when the focus is
            // elsewhere.
            EXPECT_FALSE(b->autoDefault());
            EXPECT_FALSE(b->isDefault());
        }
        if (c.kind == layout::Kind::Frame) {
            EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
        }
    }
}

TEST_F(WindowTest, ListsStartEmptyAndCountersAtZero) {
    auto* combo = find<QComboBox>("chooser");
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEditable());
    // Qt's index for no choice.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_TRUE(combo->currentText().isEmpty());
    ASSERT_EQ(combo->count(), kEntryCount);
    for (int i = 0; i < kEntryCount; ++i)
        EXPECT_EQ(combo->itemText(i), ToQ(kEntries[static_cast<std::size_t>(i)].caption.source));
    // The small classic drop-down: 13-pixel lines.
    combo->showPopup();
    // Lets the popup be shown and laid out before a line is measured.
    QCoreApplication::processEvents();
    EXPECT_EQ(combo->view()->visualRect(combo->model()->index(1, 0)).height(), 13);
    combo->hidePopup();
    // Opening and closing the list without a pick must choose nothing.
    EXPECT_EQ(combo->currentIndex(), -1);

    auto* watch = find<QTableWidget>("watch");
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(watch->rowCount(), 0);
    ASSERT_EQ(watch->columnCount(), 2);
    EXPECT_EQ(watch->horizontalHeaderItem(0)->text(), QStringLiteral("Имя"));
    EXPECT_EQ(watch->horizontalHeaderItem(1)->text(), QStringLiteral("Значение"));
    EXPECT_EQ(watch->columnWidth(0), 44);
    EXPECT_EQ(watch->columnWidth(1), 297);
    EXPECT_FALSE(watch->verticalHeader()->isVisible());

    auto* listing = find<QListWidget>("listing");
    ASSERT_NE(listing, nullptr);
    EXPECT_EQ(listing->count(), 0);
    // Code lines up only in a fixed-pitch font that is really installed.
    const QFontInfo listingFont(listing->font());
    EXPECT_TRUE(listingFont.fixedPitch()) << listingFont.family().toStdString();
    EXPECT_EQ(listingFont.pixelSize(), 11);

    EXPECT_EQ(find<QLabel>("comparisons")->text(), "0");
    EXPECT_EQ(find<QLabel>("exchanges")->text(), "0");
}

TEST_F(WindowTest, TabWalksTheControlsInLayoutOrderAndWrapsAround) {
    window->activateWindow();
    // Activation comes through the event loop, so give it up to 100 rounds. Without an active
    // window focusWidget() is null, and the key clicks below would have no target.
    for (int i = 0; i < 100 && !window->isActiveWindow(); ++i) QCoreApplication::processEvents();
    ASSERT_TRUE(window->isActiveWindow());

    // Filled as during a run, so Tab could be tempted to walk their cells.
    program().views.watch->append("i", "0");
    program().views.watch->append("j", "1");
    program().views.listing->add("begin", true);
    program().views.listing->add("end;", true);

    find<QWidget>("chooser")->setFocus(Qt::OtherFocusReason);
    std::vector<std::string> visited{QApplication::focusWidget()->objectName().toStdString()};
    // One press for each control, with the start already noted: for three controls a, b, c the
    // names are a, b, c, a. The last press proves the wrap, hence the front name added again to
    // the expected list.
    for (std::size_t i = 0; i < layout::kTabOrder.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    std::vector<std::string> expected(layout::kTabOrder.begin(), layout::kTabOrder.end());
    expected.emplace_back(layout::kTabOrder.front());
    EXPECT_EQ(visited, expected);
}

}  // namespace
}  // namespace varno::guitest
