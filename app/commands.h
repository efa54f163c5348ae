// SPDX-License-Identifier: GPL-3.0-or-later
// What the buttons do, free of any toolkit, and the one table that ties
// each command to its button in the layout.
#pragma once

#include <array>
#include <string_view>

#include "app/program.h"

namespace varno {

void Shuffle(Program& p);            // "<>": random order
void ArrangeAscending(Program& p);   // "<<"
void ArrangeDescending(Program& p);  // ">>"
void Start(Program& p);              // runs the chosen entry to its end
void Finish(Program& p);
void Pause(Program& p);
void Next(Program& p);
void Continue(Program& p);

// The user asks to close the window. Returns true when it may close now;
// during a run or preset it only marks the program as ending, and the window
// closes when that command returns.
bool CloseRequested(Program& p);

struct CommandBinding {
    Command command;
    std::string_view button;  // the button's name in the layout
    const char* what;         // as a report of a failure names it
    void (*perform)(Program&);
};

inline constexpr std::array<CommandBinding, kCommandCount> kCommands{{
    {Command::Shuffle, "shuffle", "the random order (<>)", Shuffle},
    {Command::Ascending, "ascending", "the ascending order (<<)", ArrangeAscending},
    {Command::Descending, "descending", "the descending order (>>)", ArrangeDescending},
    {Command::Start, "start", "Start", Start},
    {Command::Finish, "finish", "Finish", Finish},
    {Command::Pause, "pause", "Pause", Pause},
    {Command::Next, "next", "Next", Next},
    {Command::Continue, "continue", "Continue", Continue},
}};

static_assert([] {
    for (std::size_t i = 0; i < kCommands.size(); ++i)
        if (static_cast<std::size_t>(kCommands[i].command) != i) return false;
    return true;
}(), "kCommands lists the commands in their order");

const CommandBinding& BindingOf(Command c);

// A click on the command's button as the user gives it: nothing while the
// button is disabled.
void Click(Program& p, Command c);

}  // namespace varno
