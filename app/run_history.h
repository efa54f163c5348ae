// SPDX-License-Identifier: GPL-3.0-or-later
// What a run keeps of itself so that it can be given back at an earlier
// stop: what it started from, and the stops the user has seen. A routine's
// own locals cannot be kept, so going back replays the run from its start,
// counted and traced off the screen, to the stop wanted; what a replay
// cannot know (how the lights had faded while the user waited at a stop) is
// kept with the stop.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "app/words.h"
#include "board/board.h"

namespace varno {

struct RunHistory {
    // What a run starts from: the board and both counts, the generator, the
    // stepping flags (a pause left over from before stops a run at its first
    // line), and the words that make it again from outside.
    struct Start {
        int entry = -1;
        BoardState board;
        std::uint32_t seed = 0;
        bool paused = false;
        bool proceed = false;
        StartingWords words;
    };
    // A stop the user saw: the announced line's number in the run, whether
    // the run was stepping (paused) or ran into a breakpoint, and the lit
    // slots with the fade ticks they had left (the board's slot order).
    // Neither is known of a stop only counted as seen: the replay gives
    // them as a run stepped line by line would have them.
    struct Stop {
        long number = 0;
        std::optional<bool> paused;
        std::optional<std::vector<std::pair<int, std::int32_t>>> lights;
    };

    std::optional<Start> start;
    std::vector<Stop> seen;
    // A run opened at its N-th stop counts every line before it as a stop
    // seen: stops 1 .. assumed come before the first of `seen`.
    long assumed = 0;
    // Asked for and not yet under way: the stop to replay to.
    std::optional<Stop> rewind;
    // A run to open at this stop when Start next runs (a link to a moment).
    std::optional<long> openAt;

    bool canGoBack() const { return seen.size() > 1 || (seen.size() == 1 && assumed > 0); }
};

}  // namespace varno
