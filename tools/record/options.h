// SPDX-License-Identifier: GPL-3.0-or-later
// The recorder's command line.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace varno::record {

// One entry of the algorithm list as the program has it.
struct EntryRow {
    std::string_view id;  // stable identifier, empty for separators
    int index;            // position in the list
    bool separator;
};

inline constexpr int kBars = 26;

enum class InputKind { Ascending, Descending, Random, Permutation };

struct Input {
    InputKind kind = InputKind::Ascending;
    int shuffle = 1;                  // Random: the K-th shuffle after start
    std::array<int, kBars> values{};  // Permutation: row 0, left to right
};

inline constexpr double kMinSpeed = 0.25, kMaxSpeed = 16, kDefaultSpeed = 1;
inline constexpr int kMinFps = 1, kMaxFps = 60, kDefaultFps = 30;
// GIF delays are whole hundredths of a second, and browsers stretch delays
// under two of them.
inline constexpr int kMaxGifFps = 50;

struct Options {
    int entry = -1;  // list index
    Input input;
    double speed = kDefaultSpeed;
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
ParseResult ParseOptions(std::span<const std::string_view> args, std::span<const EntryRow> entries);

std::string HelpText(std::span<const EntryRow> entries);

}  // namespace varno::record
