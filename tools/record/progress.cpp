// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/record/progress.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace varno::record {

namespace {

// Draws a one-line progress bar by rewriting the same terminal line. ProgressBar::update limits
// the redraw rate, has FormatProgress build the text and sends it to the descriptor; finish ends
// the line and switches the bar off for good. The time left assumes that the rest runs at the
// average speed so far.
std::string Duration(double seconds) {
    // Rounds before splitting, so 59.6 seconds gives "1:00", not "0:60". 3661 gives "1:01:01".
    const long total = std::lround(std::max(0.0, seconds));
    char text[32];
    if (total >= 3600) std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    else std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
    return text;
}

}  // namespace

std::string FormatProgress(int64_t done, int64_t total, double elapsedSeconds, int bar) {
    // Avoids dividing by zero; an empty run then shows 0% until done is at least 1.
    if (total <= 0) total = 1;
    done = std::clamp<int64_t>(done, 0, total);
    const double share = double(done) / double(total);
    const int filled = int(share * bar);  // full only when all is done
    // Built in place: GCC 12 warns (-Wrestrict, falsely) on literal + string.
    std::string line = "[";
    line.append(static_cast<std::size_t>(filled), '#');
    line.append(static_cast<std::size_t>(bar - filled), '.');
    line += ']';
    char percent[16];
    std::snprintf(percent, sizeof percent, " %3d%%  ", int(share * 100));
    line += percent;
    // No estimate without a finished step, which would divide by zero. With 25 of 100 done in 10
    // seconds, 10 * 75 / 25 gives "0:30 left".
    if (done == 0) line += "--:-- left";
    else line += Duration(elapsedSeconds * double(total - done) / double(done)) + " left";
    return line;
}

bool ShowProgress(bool quiet, int fd) { return !quiet && isatty(fd) == 1; }

ProgressBar::ProgressBar(bool enabled, int fd) : enabled_(enabled), fd_(fd), start_(std::chrono::steady_clock::now()) {}

ProgressBar::~ProgressBar() { finish(); }

void ProgressBar::write(const std::string& text) {
    size_t at = 0;
    while (at < text.size()) {
        // May take only part of the text, so the loop goes on from where it stopped.
        const ssize_t n = ::write(fd_, text.data() + at, text.size() - at);
        if (n <= 0) return;  // a closed terminal is no reason to stop recording
        at += size_t(n);
    }
}

void ProgressBar::update(int64_t done, int64_t total) {
    if (!enabled_) return;
    const auto now = std::chrono::steady_clock::now();
    // The first draw and the final step are never skipped.
    if (drawn_ && done < total && now - lastDraw_ < std::chrono::milliseconds(100)) return;
    lastDraw_ = now;
    const double elapsed = std::chrono::duration<double>(now - start_).count();
    std::string line = FormatProgress(done, total, elapsed);
    const size_t length = line.size();
    // Blank out what is left of a longer previous line.
    if (length < lastLength_) line += std::string(lastLength_ - length, ' ');
    // The length without the padding; otherwise the line would never count as shorter again.
    lastLength_ = length;
    write("\r" + line);
    drawn_ = true;
}

void ProgressBar::finish() {
    if (!enabled_ || !drawn_) return;
    write("\n");
    drawn_ = false;
    enabled_ = false;
}

}  // namespace varno::record
