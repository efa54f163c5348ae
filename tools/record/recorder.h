// SPDX-License-Identifier: GPL-3.0-or-later
// Renders a whole run of the window to frames: the real window code on the
// offscreen platform, driven by a virtual clock, sampled at a steady frame
// rate of the run's (scaled) virtual time.
#pragma once

#include <QImage>

#include "app/headless.h"

namespace varno::record {

struct Plan {
    int entry = -1;  // list index
    StartingRow row;
    double speed = 1.0;                // virtual seconds per second of video
    std::string_view language = "ru";  // the window's texts
    int fps = 30;
    double holdSeconds = 2.0;  // the last frame, held at the end
};

// Where the frames go, in order.
class FrameSink {
public:
    virtual ~FrameSink() = default;
    virtual void frame(const QImage& image) = 0;
    // The previous frame again: nothing on the window changed.
    virtual void repeat() = 0;
};

// Frames a run of `runLength` virtual microseconds gives at this plan,
// the held end included.
long FrameCount(const Plan& plan, Micros runLength);

// Records the run, frame by frame, into the sink. Needs a QApplication.
void Record(const Plan& plan, FrameSink& sink);

}  // namespace varno::record
