// SPDX-License-Identifier: GPL-3.0-or-later
// Which facts a run has, read by the board and the tracer alike:
// - counted: comparisons and exchanges add up;
// - traced: its lines are announced and numbered, and the watch and the
//   lights are kept;
// - drawn: the controls follow the model and messages are processed;
// - shown: lights, glides and pauses take their time on screen, and the run
//   can stop at a line.
// A run that is silent (a preset, or a step a routine shows as one) or asked
// to finish is neither counted nor traced; it is still drawn, its bars
// jumping to their places. A run replayed to an earlier stop is counted and
// traced but not drawn, and one given up for such a replay is none of them.
#pragma once

namespace varno {

class RunMode {
public:
    bool counted() const { return !silent_ && !finishRequested_ && !abandoned_; }
    bool traced() const { return counted(); }
    bool drawn() const { return !offstage_; }
    bool shown() const { return counted() && drawn(); }

    bool silent() const { return silent_; }
    bool finishRequested() const { return finishRequested_; }
    bool abandoned() const { return abandoned_; }

    // A command begins afresh: shown, whatever the last run ended with.
    void begin() {
        silent_ = false;
        finishRequested_ = false;
        abandoned_ = false;
        offstage_ = false;
    }
    void setSilent(bool on) { silent_ = on; }
    void requestFinish() { finishRequested_ = true; }
    // The run is to be replayed from its start: what is left of it runs to
    // its end unseen and uncounted.
    void abandon() {
        abandoned_ = true;
        offstage_ = true;
    }
    // A replay: counted and traced off the screen, until it reaches the stop
    // it was made for and comes on stage.
    void replay() {
        abandoned_ = false;
        offstage_ = true;
    }
    void comeOnStage() { offstage_ = false; }

private:
    bool silent_ = false;
    bool finishRequested_ = false;
    bool abandoned_ = false;
    bool offstage_ = false;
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
