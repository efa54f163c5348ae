// SPDX-License-Identifier: GPL-3.0-or-later
// The window's words from outside: --entry, --input, --seed, --stop, --bp
// open a run waiting at its stop, as the simulation's run stands there;
// a word it cannot take is said in one line and the window opens as without
// it.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

#include <string>
#include <vector>

#include "algorithms/entries.h"
#include "app/qt/command_line.h"
#include "harness.h"
#include "sim/sim.h"

namespace varno::guitest {
namespace {

using CommandLine = ShownWindow;

// Puts the program's name first, as in a real argv. The list is taken by value, so the caller's
// words stay as they were.
WindowWords Read(std::vector<const char*> args) {
    args.insert(args.begin(), "varno");
    return ReadWindowWords(static_cast<int>(args.size()), args.data());
}

// The window as the user sees it at a stop.
std::string Shown(MainWindow& w) {
    std::string out;
    auto* list = w.findChild<QListWidget*>("listing");
    out += "line " + std::to_string(list->currentRow());
    for (int n = 0; n < list->count(); ++n)
        if (list->item(n)->checkState() == Qt::Checked) out += " ticked " + std::to_string(n);
    out += " | " + w.findChild<QLabel*>("comparisons")->text().toStdString() + " " +
           w.findChild<QLabel*>("exchanges")->text().toStdString();
    auto* watch = w.findChild<QTableWidget*>("watch");
    for (int r = 0; r < watch->rowCount(); ++r)
        out += " | " + watch->item(r, 0)->text().toStdString() + "=" + watch->item(r, 1)->text().toStdString();
    return out;
}

// Must build exactly the format of the overload above, since the two strings are compared whole;
// the watched names have to come in the same order too.
std::string Shown(sim::Sim& s) {
    std::string out = "line " + std::to_string(s.selectedLine());
    for (std::size_t n = 0; n < s.listing().items.size(); ++n)
        if (s.listing().items[n].checked) out += " ticked " + std::to_string(n);
    out += " | " + s.comparisons() + " " + s.exchanges();
    for (const auto& [name, value] : s.watchTable().all()) out += " | " + name + "=" + value;
    return out;
}

TEST_F(CommandLine, AStopOpensTheRunWaitingThereAsTheSimulationShowsIt) {
    const WindowWords words =
        Read({"--entry", "hoare_random", "--input", "random:2", "--stop", "120", "--bp", "10,14"});
    ::testing::internal::CaptureStderr();
    // The run is not awaited here: the hook is set after this returns, and the run reaches its
    // stop while qWait below turns the event loop.
    OpenWindowWords(*window, words);
    bool stopped = false;
    std::string there;
    clock.hook = [&](int) {
        // Only the first wait is recorded. The picture is taken before Finish is clicked, because
        // Finish lets the run go on and changes what the window shows.
        if (stopped || program().trace.waitDepth == 0) return;
        stopped = true;
        there = Shown(*window);
        click(Command::Finish);
    };
    // Ends as soon as the stop has been seen, and gives up after 50 rounds of 10 ms so that a run
    // that never stops cannot hang the test.
    for (int i = 0; i < 50 && !stopped; ++i) QTest::qWait(10);
    // No output means every word was accepted. The capture ends before the ASSERT below, which may
    // leave the test.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(stopped);
    EXPECT_EQ(find<QComboBox>("chooser")->currentIndex(), EntryIndex("hoare_random"));

    sim::Sim s;
    // Two shuffles, to match "random:2" in the window's words.
    s.click(Command::Shuffle);
    s.click(Command::Shuffle);
    s.choose(EntryIndex("hoare_random"));
    std::string expected;
    s.atEveryWait([&] {
        expected = Shown(s);
        s.click(Command::Finish);
        return false;
    });
    // The stop and the breakpoints are written out again rather than taken from `words`, so a
    // misread --stop or --bp shows as a difference. If no entry was read, the index is negative
    // and an empty Moment is opened instead.
    OpenAt(s.program(),
           words.moment.entry >= 0 ? Moment{words.moment.entry, words.moment.words, 120, {10, 14}} : Moment{});
    EXPECT_EQ(there, expected);
}

TEST_F(CommandLine, AWordItCannotTakeIsOneLineAndTheWindowOpensWithoutIt) {
    struct Case {
        std::vector<const char*> args;
        const char* said;  // the one line, without "varno: "
        // True where the entry itself was good: it stays chosen even though another word was
        // refused.
        bool entryChosen;
    };
    const Case cases[] = {
        {{"--entry", "bubble", "--input", "desc", "--stop", "0"},
         "--stop: '0' is out of range: stops are counted from 1, and no run has more than 10000000; opened without it",
         true},
        {{"--entry", "bubble", "--stop", "abc"},
         "--stop: 'abc' is not a stop: a whole number from 1; opened without it",
         true},
        {{"--entry", "bubble", "--input", "desc", "--stop", "5000"},
         "--stop: 5000 is past the end of the run of bubble from desc, which has 2032 stops; opened without it",
         true},
        {{"--stop", "5"}, "--stop: needs an entry; opened without it", false},
        {{"--entry", "bubble", "--stop", "3", "--bp", "2"},
         "--bp: line 2 is not a line a run of bubble can stop at; the lines are left unticked",
         true},
        {{"--entry", "nosuch"},
         "--entry: unknown entry 'nosuch' (one of bubble, bubble_unbounded, insertion, selection, shaker, shell, "
         "shell_temp, shell_bubble, floyd, hoare, hoare_random, merge, natural_merge, linear_selection, "
         "reverse_merge, or its number in the list); opened without it",
         false},
        {{"--speed", "2"},
         "'--speed': not an option of varno (--entry, --input, --seed, --stop, --bp); opened without it",
         false},
        {{"--entry"}, "--entry: needs a value; opened without it", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        // Each case needs a new window, or an entry chosen by the case before would still stand in
        // the chooser.
        window = std::make_unique<MainWindow>(&clock.time);
        clock.attach(*window);
        window->show();
        // A run that opens waits at its stop: seen there, and finished.
        bool waiting = false;
        // Set before the words are opened, so no wait is missed. Without the click on Finish, the
        // run that does open would stay at its stop.
        clock.hook = [&](int) {
            if (program().trace.waitDepth == 0 || waiting) return;
            waiting = true;
            click(Command::Finish);
        };
        ::testing::internal::CaptureStderr();
        OpenWindowWords(*window, Read(c.args));
        // A few turns of the event loop give a run the chance to start, also in the cases where
        // none may.
        for (int i = 0; i < 5; ++i) QTest::qWait(5);
        const std::string said = ::testing::internal::GetCapturedStderr();
        // Compared whole, so a second line of complaint fails as well as a wrong one.
        EXPECT_EQ(said, "varno: " + std::string(c.said) + "\n");
        // A combo box with nothing chosen has index -1.
        EXPECT_EQ(find<QComboBox>("chooser")->currentIndex() >= 0, c.entryChosen);
        // The bad --bp leaves the stop: that run waits there, unticked.
        EXPECT_EQ(waiting, std::string(c.said).starts_with("--bp"));
    }
}

}  // namespace
}  // namespace varno::guitest
