// SPDX-License-Identifier: GPL-3.0-or-later
// The commands: Start, Finish, closing the window, the presets, and a
// failure inside any of them.
#include <gtest/gtest.h>

#include "algorithms/entries.h"

#include <stdexcept>
#include <string>

#include "algorithms/random.h"
#include "algorithms/selection.h"
#include "board/board.h"
#include "app/layout.h"
#include "app/places.h"
#include "sim/sim.h"

namespace varno {
namespace {

using sim::AtAnnouncement;
using sim::AtCall;
using sim::AtWait;
using sim::Click;
using sim::Do;
using sim::Sim;
using varno::Command;

// Drives a simulated program window through its buttons and checks what shows afterwards:
// counters, button states, the row of 26 bars and the closed flag. Most tests build a fresh Sim,
// plant actions with at() for a chosen announcement, message call or wait, then click or run; the
// actions fire from inside that call, so they must be planted first. What they saw comes back
// through captured locals, compared once the command has returned. The last test swaps in a label
// that throws, to check the state left behind by a failed command.
const int kSelection = EntryIndex("selection");

struct Buttons {
    // presetsAndStart is one flag for four buttons, which is sound only because Commands checks
    // that they agree.
    bool presetsAndStart, finish;
};

// The check on the four buttons is non-fatal: a mixed state is reported, yet still comes back as
// presetsAndStart false, so a caller expecting false sees no second failure.
Buttons Commands(const Sim& s) {
    const bool all = s.enabled(Command::Shuffle) && s.enabled(Command::Ascending) && s.enabled(Command::Descending) &&
                     s.enabled(Command::Start);
    const bool none = !s.enabled(Command::Shuffle) && !s.enabled(Command::Ascending) &&
                      !s.enabled(Command::Descending) && !s.enabled(Command::Start);
    EXPECT_TRUE(all || none) << "the three presets and Start always go together";
    return {all, s.enabled(Command::Finish)};
}

TEST(Commands, StartOnAnEntryWithoutARoutineOnlyTogglesTheButtons) {
    for (int entry : {-1, 0, 12, 17, 99}) {
        Sim s;
        s.click(Command::Finish);
        EXPECT_EQ(s.comparisons(), "???");
        s.run(entry);
        EXPECT_TRUE(s.program().mode.shown());
        EXPECT_EQ(s.comparisons(), "???");
        EXPECT_EQ(s.exchanges(), "???");
        const Buttons b = Commands(s);
        EXPECT_TRUE(b.presetsAndStart);
        EXPECT_FALSE(b.finish);
        EXPECT_EQ(s.messageCalls(), 0);
        EXPECT_EQ(s.listing().count(), 0);
    }
}

TEST(Commands, AfterFinishOutsideARunTheNextRunCountsAfresh) {
    Sim s;
    s.click(Command::Finish);
    EXPECT_FALSE(s.program().mode.shown());
    EXPECT_FALSE(s.enabled(Command::Finish));
    EXPECT_TRUE(s.enabled(Command::Start));
    EXPECT_TRUE(s.sortedAndTidy());
    s.run(kSelection);
    // The row is already in order, so nothing is exchanged, yet the comparisons still come to 650,
    // that is 26 * 25. The descending and shuffled rows further down give the same 650.
    EXPECT_EQ(s.comparisons(), "650");
    EXPECT_EQ(s.exchanges(), "0");
    EXPECT_TRUE(s.program().mode.shown());
}

TEST(Commands, ButtonStatesBeforeDuringAndAfterRunsAndPresets) {
    Sim s;
    Buttons atStart = Commands(s);
    EXPECT_TRUE(atStart.presetsAndStart);
    // Finish is enabled at program start although nothing runs; after a run, a preset or a click
    // on Finish itself it is disabled.
    EXPECT_TRUE(atStart.finish);

    // Both start as the opposite of what is expected, so an action that never fires fails the
    // checks instead of passing unnoticed. inPreset is set back before each preset for the same
    // reason.
    Buttons inRun{true, false}, inPreset{true, true};
    s.at(AtAnnouncement{selection::kIf, 3}, Do{[&] { inRun = Commands(s); }});
    s.run(kSelection);
    EXPECT_FALSE(inRun.presetsAndStart);
    EXPECT_TRUE(inRun.finish);
    Buttons after = Commands(s);
    EXPECT_TRUE(after.presetsAndStart);
    EXPECT_FALSE(after.finish);

    for (Command preset : {Command::Shuffle, Command::Ascending, Command::Descending}) {
        inPreset = {true, true};
        // Message calls are counted over the life of the Sim and the run above has used many, so
        // the target is the current total plus one: the first call the preset makes.
        s.at(AtCall{s.messageCalls() + 1}, Do{[&] { inPreset = Commands(s); }});
        s.click(preset);
        EXPECT_FALSE(inPreset.presetsAndStart);
        EXPECT_FALSE(inPreset.finish);
        after = Commands(s);
        EXPECT_TRUE(after.presetsAndStart);
        EXPECT_FALSE(after.finish);
    }
}

TEST(Commands, ChangingTheSelectionDuringARunChangesNothingOfIt) {
    Sim s;
    s.click(Command::Descending);
    s.at(AtAnnouncement{selection::kForI, 1}, sim::Choose{1});
    s.run(kSelection);
    EXPECT_EQ(s.comparisons(), "650");
    // Descending order is undone by swapping the two ends inwards, 26 / 2 = 13 exchanges.
    EXPECT_EQ(s.exchanges(), "13");
    EXPECT_EQ(s.listing().items.at(selection::kProcedure).text, "procedure SSort;");
    // The choice itself did go through: the chooser stands at 1 while the listing still belongs to
    // the running entry.
    EXPECT_EQ(s.program().views.chooser->index(), 1);
}

// Finish in every state of a run: afterwards the row is sorted, nothing is
// off its slot, nobody waits, and the buttons are those after a run.
TEST(Commands, FinishAtEveryMomentEndsConsistent) {
    struct Case {
        const char* name;
        std::function<void(Sim&)> arrange;
    } cases[] = {
        {"running",
         [](Sim& s) {
             s.at(AtAnnouncement{selection::kIf, 40}, Click{Command::Finish});
         }},
        {"armed",
         [](Sim& s) {
             // Pause and Finish hang on the same announcement, so Finish comes before any wait is
             // served; the next case sends it from inside the wait.
             s.at(AtAnnouncement{selection::kIf, 40}, Click{Command::Pause});
             s.at(AtAnnouncement{selection::kIf, 40}, Click{Command::Finish});
         }},
        {"waiting",
         [](Sim& s) {
             s.at(AtAnnouncement{selection::kForI, 5}, Click{Command::Pause});
             s.at(AtWait{1}, Click{Command::Finish});
         }},
        {"gliding",  // the fifth frame of the first exchange
         [](Sim& s) {
             // How many message calls precede the first exchange depends on the run, so the inner
             // action is planted only once that exchange is announced, counted from the total at
             // that moment.
             s.at(AtAnnouncement{selection::kSwap, 1},
                  Do{[&s] { s.at(AtCall{s.messageCalls() + 6}, Click{Command::Finish}); }});
         }},
    };
    for (const Case& k : cases) {
        Sim s;
        // A sorted row makes no exchanges, so without the shuffle the gliding case would have no
        // moving bars to interrupt.
        s.click(Command::Shuffle);
        k.arrange(s);
        s.run(kSelection);
        SCOPED_TRACE(k.name);
        EXPECT_FALSE(s.hung());
        EXPECT_TRUE(s.sortedAndTidy());
        EXPECT_EQ(s.boardProblems(), "");
        EXPECT_EQ(s.program().trace.waitDepth, 0);
        EXPECT_FALSE(s.program().mode.shown());
        EXPECT_EQ(s.comparisons(), "???");
        EXPECT_EQ(s.exchanges(), "???");
        const Buttons b = Commands(s);
        EXPECT_TRUE(b.presetsAndStart);
        EXPECT_FALSE(b.finish);
        // The next run is animated and counted again.
        s.run(kSelection);
        EXPECT_EQ(s.comparisons(), "650");
    }
}

TEST(Commands, APresetCannotBeFinished) {
    Sim s;
    s.at(AtCall{3}, Click{Command::Finish});
    s.click(Command::Descending);
    EXPECT_TRUE(s.program().mode.shown());
    EXPECT_EQ(s.comparisons(), "0");
    EXPECT_EQ(s.row(0)[0], 26);
    // Nothing left pending means the click was really attempted during the preset, not left over
    // because the call never came.
    EXPECT_EQ(s.pendingActions(), 0u);
}

TEST(Commands, CloseDuringARunLeavesTheWindowUntilTheRunReturns) {
    Sim s;
    bool openWhileRunning = false;
    s.at(AtAnnouncement{selection::kIf, 10}, sim::Close{});
    // Comes 190 announcements after the close request, so it shows the window surviving well
    // beyond the request itself.
    s.at(AtAnnouncement{selection::kIf, 200}, Do{[&] { openWhileRunning = !s.closed(); }});
    s.run(kSelection);
    EXPECT_TRUE(openWhileRunning);
    EXPECT_TRUE(s.closed());
    EXPECT_EQ(s.comparisons(), "650");  // the run went on to its end
}

TEST(Commands, CloseWhileWaitingLeavesTheWindowUsableUntilTheRunReturns) {
    Sim s;
    bool openAfterClose = false, stillStepping = false;
    s.at(AtAnnouncement{selection::kForI, 2}, Click{Command::Pause});
    s.at(AtWait{1}, Do{[&] {
             s.requestClose();
             openAfterClose = !s.closed();
             s.click(Command::Next);
             // Planted during the first wait, this serves the second, the one that Next leads to;
             // Continue then lets the run finish. Hence two waits begun in all.
             s.at(AtWait{1}, Do{[&] {
                      stillStepping = !s.closed();
                      s.click(Command::Continue);
                  }});
         }});
    s.run(kSelection);
    EXPECT_TRUE(openAfterClose);
    EXPECT_TRUE(stillStepping);
    EXPECT_TRUE(s.closed());
    EXPECT_EQ(s.program().trace.waitsBegun, 2);
}

TEST(Commands, CloseOutsideARunClosesAtOnce) {
    Sim s;
    s.requestClose();
    EXPECT_TRUE(s.closed());
}

TEST(Commands, TheFirstShuffleAfterStartIsAlwaysTheSame) {
    Sim s;
    s.click(Command::Shuffle);
    EXPECT_EQ(s.row(0), sim::kFirstShuffle);
    EXPECT_EQ(s.boardProblems(), "");
    EXPECT_EQ(s.slept(), 0);
    EXPECT_TRUE(s.program().mode.shown());

    // 101 pairs drawn from seed 0, seven of them equal.
    Sim fresh;
    int equal = 0;
    // Makes 202 draws in all. The language does not fix which side of == is drawn first, but the
    // pair compares the same either way.
    for (int n = 0; n < 101; ++n) equal += fresh.program().random.next(26) == fresh.program().random.next(26);
    EXPECT_EQ(equal, 7);
    // Equal seeds mean one shuffle leaves the generator where those 202 draws do, so a change in
    // how many numbers a shuffle draws shows up here.
    EXPECT_EQ(fresh.program().random.seed, s.program().random.seed);

    // Every program start gives the same sequence of shuffles.
    Sim again;
    for (int n = 0; n < 3; ++n) {
        s.click(Command::Shuffle);
        again.click(Command::Shuffle);
    }
    // The fourth shuffle for this Sim: s had already made one before the loop, and the rows can
    // match only after equally many.
    again.click(Command::Shuffle);
    EXPECT_EQ(s.row(0), again.row(0));
    EXPECT_NE(s.row(0), sim::kFirstShuffle);
}

TEST(Commands, OrderPresetsResetCountersButShuffleLeavesThem) {
    struct Case {
        Command preset;
        const char* counters;
        std::vector<int> row;
    } cases[] = {
        {Command::Ascending, "0", {}},
        {Command::Descending, "0", {}},
        {Command::Shuffle, "???", sim::kFirstShuffle},
    };
    std::vector<int> up, down;
    // down grows at the front: after v = 3, up is 1, 2, 3 and down is 3, 2, 1.
    for (int v = 1; v <= 26; ++v) up.push_back(v), down.insert(down.begin(), v);
    cases[0].row = up;
    cases[1].row = down;
    for (const Case& k : cases) {
        Sim s;
        // Finish and Pause put the counters, mode and pause flag away from their fresh values, so
        // what each preset resets or leaves can be seen.
        s.click(Command::Finish);
        s.click(Command::Pause);
        s.click(k.preset);
        EXPECT_EQ(s.comparisons(), k.counters);
        EXPECT_EQ(s.exchanges(), k.counters);
        EXPECT_EQ(s.row(0), k.row);
        EXPECT_TRUE(s.program().mode.shown());
        // Pause and Next are enabled in turn: a reset clears the pause and offers Pause, while
        // Shuffle stays paused and offers Next. mode.shown() returns with all three presets.
        const bool reset = k.preset != Command::Shuffle;
        EXPECT_EQ(s.program().trace.paused, !reset);
        EXPECT_EQ(s.enabled(Command::Pause), reset);
        EXPECT_EQ(s.enabled(Command::Next), !reset);
    }
}

TEST(Commands, DescendingThenAscendingRestoresTheStartLayout) {
    Sim s;
    s.click(Command::Shuffle);
    s.click(Command::Descending);
    s.click(Command::Ascending);
    EXPECT_TRUE(s.sortedAndTidy());
    EXPECT_EQ(s.boardProblems(), "");
    // Compares addresses, not heights: each slot must hold the very same bar object as at the
    // start, not merely one of equal value.
    for (int i = 0; i < 26; ++i) EXPECT_EQ(&s.barOf(0, i), &s.bar(0, i)) << i;
}

TEST(Commands, PresetsLeaveTheListingAndWatchOfThePreviousRun) {
    Sim s;
    s.run(kSelection);
    const auto items = s.listing().items.size();
    const int selected = s.selectedLine();
    const auto watch = s.watchTable().all();
    const auto log = s.announced().size();
    for (Command b : {Command::Shuffle, Command::Ascending, Command::Shuffle, Command::Descending}) s.click(b);
    EXPECT_EQ(s.listing().items.size(), items);
    EXPECT_EQ(s.selectedLine(), selected);
    EXPECT_EQ(s.watchTable().all(), watch);
    // An unchanged log size shows that the presets announce no lines of their own.
    EXPECT_EQ(s.announced().size(), log);
}

TEST(Commands, PresetsEndEveryHighlight) {
    Sim s;
    s.program().board.glow(0, 3, 500);
    s.program().board.glow(1, 3, 500);
    s.click(Command::Descending);
    // The two rows rest in different colours, so both are checked; one colour painted over
    // everything would fail.
    EXPECT_EQ(s.colourOf(0, 3), Colour::Red);
    EXPECT_EQ(s.colourOf(1, 3), Colour::Face);
    EXPECT_EQ(s.boardProblems(), "");
}

}  // namespace
}  // namespace varno

namespace varno {
namespace {

// A counter label that fails once it is written after `armed`.
class FailingLabel final : public LabelControl {
public:
    std::string caption() const override { return text; }
    // Throws before storing, so text keeps the last caption that was accepted.
    void setCaption(const std::string& t) override {
        if (armed) throw std::runtime_error("label gone");
        text = t;
    }
    std::string text = "0";
    bool armed = false;
};

// Whatever fails inside a command, Start and the presets come back and the
// presentation is animated again.
TEST(Commands, AFailureInsideACommandGivesTheButtonsBack) {
    // Shuffle is left out because it does not touch the counters, so the failing label would not
    // be written.
    struct Case {
        const char* name;
        Command button;
    } cases[] = {{"Start", Command::Start}, {"ascending", Command::Ascending}, {"descending", Command::Descending}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the Sim, which holds a pointer to it, so that it is destroyed after the
        // Sim.
        FailingLabel label;
        // Start's routine and "<<"/">>" all restart the counters.
        sim::Sim s([&](Views& v) { v.board.comparisons = &label; });
        // Armed only now, so that captions written while the Sim is being built go through.
        label.armed = true;
        // Start needs an entry with a routine here; one without would leave the counters alone and
        // nothing would throw.
        s.choose(4);
        EXPECT_THROW(s.click(c.button), std::runtime_error);
        EXPECT_TRUE(s.enabled(Command::Start));
        EXPECT_TRUE(s.enabled(Command::Shuffle));
        EXPECT_TRUE(s.enabled(Command::Ascending));
        EXPECT_TRUE(s.enabled(Command::Descending));
        EXPECT_FALSE(s.enabled(Command::Finish));
        EXPECT_TRUE(s.program().mode.shown());
        // The exception leaves through click, so busy must be cleared on that path too, not just
        // on a normal return.
        EXPECT_FALSE(s.program().busy);
    }
}

}  // namespace
}  // namespace varno
