// SPDX-License-Identifier: GPL-3.0-or-later
// Whole runs driven by clicks, with a clock that never waits: what the
// window shows afterwards, and closing the window while a run is under way.
#include <stdexcept>
#include <string>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "algorithms/entries.h"
#include "app/layout.h"
#include "harness.h"

namespace varno::guitest {
namespace {

// Looked up by its id, so the tests choose the same sort wherever it stands in the list.
const int kSelection = EntryIndex("selection");

// The helpers look a widget up at each call and keep no pointer, so a test can replace `form` and
// go on clicking.
class RunTest : public ShownForm {
protected:
    QPushButton* button(int n) { return find<QPushButton>(QStringLiteral("Button%1").arg(n)); }
    void click(int n) { QTest::mouseClick(button(n), Qt::LeftButton); }
    void chooseSelection() { find<QComboBox>("ComboBox1")->setCurrentIndex(kSelection); }
};

TEST_F(RunTest, SelectionRunsToItsEndInsideTheClick) {
    struct Case {
        int preset;  // 0: the starting ascending order
        const char* exchanges;
    };
    for (const Case c : {Case{0, "0"}, Case{3, "13"}}) {
        SCOPED_TRACE(c.preset);
        // Both cases share one window, so the second starts on the row the first has sorted and
        // its preset must rearrange it. Counts that carried over would show here, as 650 is
        // expected both times.
        if (c.preset) click(c.preset);
        chooseSelection();
        // The call count grows over both cases and perhaps the preset, so only a rise from here
        // proves that this run slept.
        const int sleepsBefore = clock.calls;
        click(4);

        EXPECT_GT(clock.calls, sleepsBefore);
        EXPECT_EQ(find<QLabel>("Label8")->text(), "650");
        EXPECT_EQ(find<QLabel>("Label9")->text(), c.exchanges);
        for (int n = 1; n <= 8; ++n) {
            // Start re-enables the presets and itself; Pause stays available,
            // Next and Continue only light up at a stop.
            const bool enabled = n != 5 && n != 7 && n != 8;
            EXPECT_EQ(button(n)->isEnabled(), enabled) << "Button" << n;
        }

        auto* list = find<QListWidget>("CheckListBox1");
        EXPECT_EQ(list->count(), 14);
        // Rows count from 0, so 13 is the last of the 14 lines. Qt keeps the current row and the
        // selection apart, hence the second check.
        EXPECT_EQ(list->currentRow(), 13);
        EXPECT_TRUE(list->item(13)->isSelected());

        auto* watch = find<QTableWidget>("ValueListEditor1");
        // Fatal on a mismatch, because item() returns null for a missing row and the loop below
        // dereferences it.
        ASSERT_EQ(watch->rowCount(), 3);
        const char* names[] = {"i", "j", "k"};
        const char* values[] = {"25", "24", "24"};
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(watch->item(r, 0)->text(), names[r]);
            EXPECT_EQ(watch->item(r, 1)->text(), values[r]);
        }

        // Every bar has glided to the slot of its value, on screen too.
        for (int i = 0; i < kCols; ++i) {
            const Cell& cell = ctx().Board[0][i];
            EXPECT_EQ(cell.Value, i + 1);
            // The slot number is the value plus one: index 0 holds value 1 and stands at BarAt(2).
            // All bars share the bottom edge 233, whatever their height.
            EXPECT_EQ(cell.Bar->left(), layout::BarAt(2 + i).left);
            EXPECT_EQ(cell.Bar->top() + cell.Bar->height(), 233);
        }
    }
}

TEST_F(RunTest, CloseDuringARunWaitsForTheRunToEnd) {
    // Both flags start at the value that fails, so a hook that never gets to act cannot pass the
    // test.
    bool closedAtOnce = true;
    bool visibleLater = false;
    // The hook is called from inside the run, on its clock calls. The close asked for at call 100
    // must be refused, and at call 200 the window must still be there.
    clock.hook = [&](int call) {
        if (call == 100) closedAtOnce = form->close();
        if (call == 200) visibleLater = form->isVisible();
    };
    chooseSelection();
    click(4);

    ASSERT_GT(clock.calls, 200);
    EXPECT_FALSE(closedAtOnce);
    EXPECT_TRUE(visibleLater);
    // The click returns once the run is over; by then the postponed close has been carried out and
    // its mark cleared.
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(ctx().ClosePending);
}

TEST_F(RunTest, CloseAtABreakpointWaitsForTheRunToEnd) {
    struct Case {
        int line;     // ticked as soon as the listing is up
        int resumer;  // 8 "Continue" or 5 "Finish"
    };
    // The hook makes one resuming click per run, so each resumer must bring the run from its stop
    // to the end.
    for (const Case c : {Case{13, 8}, Case{8, 5}}) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line << " resumed by Button" << c.resumer);
        // A fresh clock counts from 1 again and drops the last case's hook, which refers to locals
        // that are gone. It is assigned in place, so the address given to the form stays good.
        clock = FastClock{};
        form = std::make_unique<TForm1>(&clock.time);
        clock.attach(*form);
        form->show();
        QCoreApplication::processEvents();

        auto* list = find<QListWidget>("CheckListBox1");
        int waitCalls = 0;
        bool closedAtOnce = true;
        bool visibleWhileWaiting = false;
        clock.hook = [&](int call) {
            // The lines are there by the first clock call, early enough to tick one before the run
            // reaches it. A failed ASSERT leaves only this lambda, not the test.
            if (call == 1) {
                ASSERT_EQ(list->count(), 14);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, CheckBoxCentre(*list, c.line));
                // Asked through the logic's own port, to show that the mouse click on the widget
                // reached it.
                ASSERT_TRUE(ctx().ui.CheckListBox1->checked(c.line));
            }
            // Depth 0 means the run is not waiting at a stop, so waitCalls counts only calls made
            // during a wait.
            if (ctx().WaitDepth == 0) return;
            ++waitCalls;
            if (waitCalls == 1) closedAtOnce = form->close();
            // Looked at one call after the close, so the waiting loop has had a turn in which it
            // could wrongly have closed the window.
            if (waitCalls == 2) {
                visibleWhileWaiting = form->isVisible();
                click(c.resumer);
            }
        };
        chooseSelection();
        click(4);

        EXPECT_GE(ctx().WaitsBegun, 1);
        EXPECT_GE(waitCalls, 2);
        EXPECT_FALSE(closedAtOnce);
        EXPECT_TRUE(visibleWhileWaiting);
        EXPECT_FALSE(form->isVisible());
    }
}

// A listing that has gone wrong: the logic's first use of it throws.
class BrokenListing final : public ListingControl {
public:
    // The text comes back at the end of the line expected on stderr.
    void clear() override { throw std::runtime_error("listing gone"); }
    void add(const std::string&, bool) override {}
    int count() const override { return 0; }
    bool checked(int) const override { return false; }
    void select(int) override {}
};

TEST_F(RunTest, AFailingRunIsReportedAndTheWindowStaysUsable) {
    BrokenListing broken;
    ListingControl* real = ctx().ui.CheckListBox1;
    ctx().ui.CheckListBox1 = &broken;
    chooseSelection();
    ::testing::internal::CaptureStderr();
    click(4);
    const std::string said = ::testing::internal::GetCapturedStderr();
    // The real listing must be back before the next run, and before `broken` goes out of scope.
    ctx().ui.CheckListBox1 = real;

    EXPECT_EQ(said, "varno: Start failed: listing gone\n");
    for (int n : {1, 2, 3, 4}) EXPECT_TRUE(button(n)->isEnabled()) << "Button" << n;
    EXPECT_FALSE(button(5)->isEnabled());
    // And the next run works.
    click(4);
    // The same count as a run in a fresh window, so the failed one left nothing behind in it.
    EXPECT_EQ(find<QLabel>("Label8")->text(), "650");
}

}  // namespace
}  // namespace varno::guitest
