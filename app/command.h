// SPDX-License-Identifier: GPL-3.0-or-later
// What the buttons ask for, free of any toolkit: the commands, and the table
// of what each one does. A header of its own, beneath the layout (a button's
// row names its command) and the program (a button per command); the
// commands themselves are written in commands.cpp, above both.
#pragma once

#include <array>
#include <cstddef>

#include "app/words.h"

namespace varno {

class Program;

// What a click on a button asks for. A further command takes its row in
// kCommands below and its button's row in layout::kControls.
enum class Command { Shuffle, Ascending, Descending, Start, Finish, Pause, Next, Continue, Back };

void Shuffle(Program& p);            // "<>": random order
void ArrangeAscending(Program& p);   // "<<"
void ArrangeDescending(Program& p);  // ">>"
void Start(Program& p);              // runs the chosen entry to its end
void Finish(Program& p);
void Pause(Program& p);
void Next(Program& p);
void Continue(Program& p);
// At a stop: back to the stop seen before it, as the run was then.
void Back(Program& p);

// The user asks to close the window. Returns true when it may close now;
// during a run or preset it only marks the program as ending, and the window
// closes when that command returns.
bool CloseRequested(Program& p);

struct CommandBinding {
    Command command;
    const char* what;  // as a report of a failure names it
    void (*perform)(Program&);
};

inline constexpr auto kCommands = std::to_array<CommandBinding>({
    {Command::Shuffle, "the random order (<>)", Shuffle},
    {Command::Ascending, "the ascending order (<<)", ArrangeAscending},
    {Command::Descending, "the descending order (>>)", ArrangeDescending},
    {Command::Start, "Start", Start},
    {Command::Finish, "Finish", Finish},
    {Command::Pause, "Pause", Pause},
    {Command::Next, "Next", Next},
    {Command::Continue, "Continue", Continue},
    {Command::Back, "Back", Back},
});

inline constexpr std::size_t kCommandCount = kCommands.size();

static_assert(
    [] {
        for (std::size_t i = 0; i < kCommands.size(); ++i)
            if (static_cast<std::size_t>(kCommands[i].command) != i) return false;
        return true;
    }(),
    "kCommands lists the commands in their order");

const CommandBinding& BindingOf(Command c);

// A click on the command's button as the user gives it: nothing while the
// button is disabled.
void Click(Program& p, Command c);

// The user ticks or unticks a line of the listing (a breakpoint); nothing
// on a line that cannot be stopped at.
void Tick(Program& p, int line, bool on);

// Puts row 0 into the starting order the way the window's buttons would;
// given values are placed by silent exchanges, counting nothing. Expects
// every value in row 0, as it is between runs.
void PlaceStartingRow(Program& p, const StartingRow& row);
// The same, and the generator set where the words say.
void PlaceStartingWords(Program& p, const StartingWords& words);

// The tracer's look at a stop as it begins: the stop is kept for Back.
void StopSeen(Program& p);

}  // namespace varno
