// SPDX-License-Identifier: GPL-3.0-or-later
// The progress bar on the terminal: how much of the run is rendered and how
// long the rest will take.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace varno::record {

// One line, e.g. "[##########..........]  50%  0:07 left"; bar is the number
// of cells between the brackets. The time left is the elapsed time scaled by
// the share still to do; unknown ("--:--") before anything is done.
std::string FormatProgress(int64_t done, int64_t total, double elapsedSeconds, int bar = 30);

// Whether to draw at all: not with --quiet, and only on a terminal.
bool ShowProgress(bool quiet, int fd);

class ProgressBar {
public:
    // Draws on fd when enabled; otherwise every call does nothing.
    ProgressBar(bool enabled, int fd = 2);
    // Redraws in place (carriage return), at most ten times a second and
    // always for the last step.
    void update(int64_t done, int64_t total);
    // Ends the line. Called by the destructor if not before.
    void finish();
    ~ProgressBar();

private:
    void write(const std::string& text);

    bool enabled_;
    int fd_;
    bool drawn_ = false;
    size_t lastLength_ = 0;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastDraw_;
};

}  // namespace varno::record
