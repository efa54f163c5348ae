// SPDX-License-Identifier: GPL-3.0-or-later
// How a run shows itself. Two separate facts: the run is silent (a preset,
// or a step a routine shows as one), or the user asked it to finish. Either
// one stops the lights, the glides, the counting and the stepping.
#pragma once

namespace varno {

class RunMode {
public:
    bool animated() const { return !silent_ && !finishRequested_; }
    bool silent() const { return silent_; }
    bool finishRequested() const { return finishRequested_; }

    // A command begins afresh: animated, whatever the last run ended with.
    void begin() {
        silent_ = false;
        finishRequested_ = false;
    }
    void setSilent(bool on) { silent_ = on; }
    void requestFinish() { finishRequested_ = true; }

private:
    bool silent_ = false;
    bool finishRequested_ = false;
};

// Keeps the run silent for its scope, then gives back what was there: a
// Finish given meanwhile stays in force.
class SilentScope {
public:
    explicit SilentScope(RunMode& mode) : mode_(mode), was_(mode.silent()) { mode_.setSilent(true); }
    ~SilentScope() { mode_.setSilent(was_); }
    SilentScope(const SilentScope&) = delete;
    SilentScope& operator=(const SilentScope&) = delete;

private:
    RunMode& mode_;
    bool was_;
};

}  // namespace varno
