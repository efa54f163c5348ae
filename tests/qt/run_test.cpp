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
#include "algorithms/selection.h"
#include "app/headless.h"
#include "app/layout.h"
#include "app/places.h"
#include "harness.h"

namespace varno::guitest {
namespace {

const int kSelection = EntryIndex("selection");

class RunTest : public ShownWindow {
protected:
    void chooseSelection() { find<QComboBox>("chooser")->setCurrentIndex(kSelection); }
};

TEST_F(RunTest, SelectionRunsToItsEndInsideTheClick) {
    struct Case {
        std::optional<Command> preset;  // none: the starting ascending order
        const char* exchanges;
    };
    for (const Case c : {Case{std::nullopt, "0"}, Case{Command::Descending, "13"}}) {
        SCOPED_TRACE(c.exchanges);
        if (c.preset) click(*c.preset);
        chooseSelection();
        const int sleepsBefore = clock.calls;
        click(Command::Start);

        EXPECT_GT(clock.calls, sleepsBefore);
        EXPECT_EQ(find<QLabel>("comparisons")->text(), "650");
        EXPECT_EQ(find<QLabel>("exchanges")->text(), c.exchanges);
        for (const CommandBinding& b : kCommands) {
            // Start re-enables the presets and itself; Pause stays available,
            // Next, Continue and Back only at a stop.
            const bool enabled = b.command != Command::Finish && b.command != Command::Next &&
                                 b.command != Command::Continue && b.command != Command::Back;
            EXPECT_EQ(program().views.button(b.command).enabled(), enabled) << layout::ButtonOf(b.command).name;
        }

        auto* list = find<QListWidget>("listing");
        EXPECT_EQ(list->count(), 14);
        EXPECT_EQ(list->currentRow(), selection::kEnd);
        EXPECT_TRUE(list->item(selection::kEnd)->isSelected());

        auto* watch = find<QTableWidget>("watch");
        ASSERT_EQ(watch->rowCount(), 3);
        const char* names[] = {"i", "j", "k"};
        const char* values[] = {"25", "24", "24"};
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(watch->item(r, 0)->text(), names[r]);
            EXPECT_EQ(watch->item(r, 1)->text(), values[r]);
        }

        // Every bar has glided to the slot of its value, on screen too.
        for (int i = 0; i < kCols; ++i) {
            const Cell& cell = program().board.at(0, i);
            EXPECT_EQ(cell.value, i + 1);
            EXPECT_EQ(static_cast<QtBar*>(cell.bar)->left(), layout::StartingBar(0, i).left);
            EXPECT_EQ(static_cast<QtBar*>(cell.bar)->top() + cell.bar->height(), 233);
        }
    }
}

TEST_F(RunTest, CloseDuringARunWaitsForTheRunToEnd) {
    bool closedAtOnce = true;
    bool visibleLater = false;
    clock.hook = [&](int call) {
        if (call == 100) closedAtOnce = window->close();
        if (call == 200) visibleLater = window->isVisible();
    };
    chooseSelection();
    click(Command::Start);

    ASSERT_GT(clock.calls, 200);
    EXPECT_FALSE(closedAtOnce);
    EXPECT_TRUE(visibleLater);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(program().closePending);
}

TEST_F(RunTest, CloseAtABreakpointWaitsForTheRunToEnd) {
    struct Case {
        int line;         // ticked as soon as the listing is up
        Command resumer;  // Continue or Finish
    };
    for (const Case c : {Case{13, Command::Continue}, Case{8, Command::Finish}}) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line << " resumed by " << layout::ButtonOf(c.resumer).name);
        clock = FastClock{};
        window = std::make_unique<MainWindow>(&clock.time);
        clock.attach(*window);
        window->show();
        QCoreApplication::processEvents();

        auto* list = find<QListWidget>("listing");
        int waitCalls = 0;
        bool closedAtOnce = true;
        bool visibleWhileWaiting = false;
        clock.hook = [&](int call) {
            if (call == 1) {
                ASSERT_EQ(list->count(), 14);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, CheckBoxCentre(*list, c.line));
                ASSERT_TRUE(program().trace.ticked(c.line));
            }
            if (program().trace.waitDepth == 0) return;
            ++waitCalls;
            if (waitCalls == 1) closedAtOnce = window->close();
            if (waitCalls == 2) {
                visibleWhileWaiting = window->isVisible();
                click(c.resumer);
            }
        };
        chooseSelection();
        click(Command::Start);

        EXPECT_GE(program().trace.waitsBegun, 1);
        EXPECT_GE(waitCalls, 2);
        EXPECT_FALSE(closedAtOnce);
        EXPECT_TRUE(visibleWhileWaiting);
        EXPECT_FALSE(window->isVisible());
    }
}

// The window's listing, gone wrong while `broken`: the logic's first use of
// it then throws.
class BrokenListing final : public ListingControl {
public:
    void clear() override {
        if (broken) throw std::runtime_error("listing gone");
        real->clear();
    }
    void add(const std::string& text, bool enabled) override { real->add(text, enabled); }
    void setChecked(int line, bool on) override { real->setChecked(line, on); }
    void select(int line) override { real->select(line); }

    ListingControl* real = nullptr;
    bool broken = true;
};

TEST_F(RunTest, AFailingRunIsReportedAndTheWindowStaysUsable) {
    BrokenListing listing;
    window = std::make_unique<MainWindow>(&clock.time, [&](Views& v) {
        listing.real = v.listing;
        v.listing = &listing;
    });
    clock.attach(*window);
    window->show();
    chooseSelection();
    ::testing::internal::CaptureStderr();
    click(Command::Start);
    const std::string said = ::testing::internal::GetCapturedStderr();
    listing.broken = false;

    EXPECT_EQ(said, "varno: Start failed: listing gone\n");
    for (Command c : {Command::Shuffle, Command::Ascending, Command::Descending, Command::Start})
        EXPECT_TRUE(button(c)->isEnabled()) << layout::ButtonOf(c).name;
    EXPECT_FALSE(button(Command::Finish)->isEnabled());
    // And the next run works.
    click(Command::Start);
    EXPECT_EQ(find<QLabel>("comparisons")->text(), "650");
}

// What the user can see of a program's state, and what the next click can do.
std::string Seen(Program& p) {
    std::string out;
    for (int i = 0; i < kCols; ++i) out += std::to_string(p.board.at(kRowBeingSorted, i).value) + " ";
    out += "| " + p.views.board.comparisons->caption() + " " + p.views.board.exchanges->caption();
    out += p.trace.paused ? " paused" : "";
    out += p.trace.proceed ? " proceed" : "";
    out += p.mode.shown() ? " animated |" : " still |";
    for (const CommandBinding& b : kCommands) out += p.views.button(b.command).enabled() ? " on" : " off";
    return out;
}

// Each button, found by what it says on screen, does the command it names:
// the window ends in the state the command itself leaves a program without
// a window in. From a shuffled row with an entry chosen, so that every
// command leaves a trace.
TEST_F(RunTest, EveryButtonDoesTheCommandItsCaptionNames) {
    const struct {
        const char* caption;
        Command command;
    } cases[] = {
        {"<>", Command::Shuffle},      {"<<", Command::Ascending},      {">>", Command::Descending},
        {"Запустить", Command::Start}, {"Завершить", Command::Finish},  {"Pause", Command::Pause},
        {"Next", Command::Next},       {"Continue", Command::Continue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        SetUp();
        PlainToolkit headless;
        Shuffle(program());
        Shuffle(headless.program());
        chooseSelection();
        static_cast<PlainChooser*>(headless.program().views.chooser)->idx = kSelection;
        ASSERT_EQ(Seen(program()), Seen(headless.program()));

        QPushButton* shown = nullptr;
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8(c.caption)) shown = b;
        ASSERT_NE(shown, nullptr);
        QTest::mouseClick(shown, Qt::LeftButton);
        Click(headless.program(), c.command);
        EXPECT_EQ(Seen(program()), Seen(headless.program()));
    }
}

}  // namespace
}  // namespace varno::guitest
