// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/record/encode_thread.h"

#include <utility>

namespace varno::record {

// Moves frames from the caller to one worker thread through a queue of at most kDepth entries.
// put() waits for room, loop() runs work_ on each frame with the mutex released, and the used
// buffer goes to spare_ for take() to hand out again. A failure stays in error_, and from then on
// put() refuses frames.
EncodeThread::EncodeThread(Work work) : work_(std::move(work)), thread_([this] { loop(); }) {}

EncodeThread::~EncodeThread() {
    {
        std::lock_guard lock(m_);
        queue_.clear();  // given up: nothing more to encode
    }
    stop();
}

Change EncodeThread::take() {
    std::lock_guard lock(m_);
    if (spare_.empty()) return {};
    Change c = std::move(spare_.back());
    spare_.pop_back();
    // clear() keeps the vectors' capacity, which is what recycling a buffer saves.
    c.areas.clear();
    c.pixels.clear();
    c.indices.clear();
    return c;
}

bool EncodeThread::put(Change c, std::string* error) {
    std::unique_lock lock(m_);
    room_.wait(lock, [&] { return queue_.size() < kDepth || !error_.empty(); });
    if (!error_.empty()) {
        *error = error_;
        return false;
    }
    queue_.push_back(std::move(c));
    ready_.notify_one();
    return true;
}

bool EncodeThread::stop(std::string* error) {
    {
        std::lock_guard lock(m_);
        done_ = true;
    }
    ready_.notify_one();
    if (thread_.joinable()) thread_.join();
    if (error) *error = error_;
    return error_.empty();
}

void EncodeThread::loop() {
    for (;;) {
        Change c;
        {
            std::unique_lock lock(m_);
            ready_.wait(lock, [&] { return !queue_.empty() || done_; });
            // done_ alone does not end the loop: with two frames still queued at stop(), both are
            // encoded first.
            if (queue_.empty() || !error_.empty()) return;
            c = std::move(queue_.front());
            queue_.pop_front();
        }
        std::string failed = work_(c);
        std::lock_guard lock(m_);
        spare_.push_back(std::move(c));
        if (!failed.empty()) {
            error_ = std::move(failed);
            queue_.clear();
        }
        room_.notify_one();
    }
}

}  // namespace varno::record
