// SPDX-License-Identifier: GPL-3.0-or-later
// The recorder's command line.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/words.h"

namespace varno::record {

inline constexpr double kDefaultSpeed = 1;
inline constexpr int kMinFps = 1, kMaxFps = 60, kDefaultFps = 30;
// GIF delays are whole hundredths of a second, and browsers stretch delays
// under two of them.
inline constexpr int kMaxGifFps = 50;

struct Options {
    int entry = -1;     // list index
    StartingRow input;  // row 0 before Start
    double speed = kDefaultSpeed;
    std::string_view language = "ru";  // the window's texts
    int fps = kDefaultFps;
    std::string out;
    bool quiet = false;
    bool help = false;  // print HelpText() and exit 0; nothing else is set
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // one line, when options is empty; exit status 2
};

// args excludes the program name. Refuses unknown options, missing or bad
// values, options given twice, and an output file that cannot be created
// (a probe file is made beside it and removed at once).
ParseResult ParseOptions(std::span<const std::string_view> args);

std::string HelpText();

}  // namespace varno::record
