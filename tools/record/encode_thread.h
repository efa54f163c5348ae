// SPDX-License-Identifier: GPL-3.0-or-later
// The queue between the thread that paints the frames and the one that
// converts and encodes them, so the caller paints the next frame meanwhile.
// The encoder sees the same frames in the same order whatever the timing, so
// the bytes do not depend on it.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/record/yuv.h"

namespace varno::record {

// What changed in one frame: the areas, and their pixels row after row (for
// GIF their palette indices). A frame with no areas repeats the one before.
struct Change {
    std::vector<Area> areas;
    std::vector<uint32_t> pixels;
    std::vector<uint8_t> indices;
};

class EncodeThread {
public:
    using Work = std::function<std::string(const Change&)>;  // "" or what failed
    explicit EncodeThread(Work work);
    ~EncodeThread();  // gives up what is still queued

    // A buffer to fill, recycled from an encoded frame where there is one.
    Change take();
    // Queues a frame, waiting while the queue is full. False once encoding
    // failed, with the message in *error.
    bool put(Change c, std::string* error);
    // Encodes what is queued and ends the thread; false if anything failed.
    bool stop(std::string* error = nullptr);

private:
    // Deep enough to ride out a frame that changes much; each holds at most
    // one picture.
    static constexpr size_t kDepth = 4;

    void loop();

    Work work_;
    std::mutex m_;
    std::condition_variable ready_, room_;
    std::deque<Change> queue_;
    std::vector<Change> spare_;
    std::string error_;
    bool done_ = false;
    std::thread thread_;  // last: starts once the rest is ready
};

}  // namespace varno::record
