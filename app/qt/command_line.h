// SPDX-License-Identifier: GPL-3.0-or-later
// The words from outside the window takes: --entry E --input I --seed S
// --stop N --bp L1,L2, read by the parsers the page's address and the
// recorder use. A word it cannot take is said in one line on stderr and
// left out: the window opens as without it.
#pragma once

#include <cstdint>
#include <optional>

#include "app/moment.h"
#include "app/words.h"

namespace varno {

class MainWindow;

struct WindowWords {
    Moment moment;  // the entry, the ticks; its stop and words set below
    std::optional<StartingRow> input;
    std::optional<std::uint32_t> seed;
    std::optional<long> stop;
};

// Reads argv after Qt has taken its own options out.
WindowWords ReadWindowWords(int argc, const char* const* argv);

// Puts the words in place as the user would with the chooser and the
// presets; a stop opens the run waiting there once the window's message
// loop runs.
void OpenWindowWords(MainWindow& window, WindowWords words);

}  // namespace varno
