// SPDX-License-Identifier: GPL-3.0-or-later
// The procedure listing with breakpoints, single stepping and the watch. The
// tracer holds them all (the lines and their ticks, the current line, the
// watch's rows, the stepping flags); the controls only show them, while the
// run is drawn.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "port/port.h"
#include "port/run_mode.h"

namespace varno {

// What the trace is shown by.
struct TraceViews {
    ListingControl* listing = nullptr;
    WatchControl* watch = nullptr;
    ButtonControl* pause = nullptr;
    ButtonControl* next = nullptr;
    ButtonControl* continueRun = nullptr;
    ButtonControl* back = nullptr;          // none: a screen without Back
    AnnouncerControl* announcer = nullptr;  // none: stops are not announced
};

// A line of the listing by its 0-based place. A routine names its lines
// rather than counting them: a name becomes its place where it is written,
// through the `LineOf` declared beside the name, which refuses at compile
// time a line the listing cannot stop at. A bare number must be spelt out.
class LineNumber {
public:
    constexpr explicit LineNumber(int n) : n_(n) {}
    template <typename Name>
    requires std::is_enum_v<Name>
    consteval LineNumber(Name name) : n_(LineOf(name)) {}  // implicit: a routine writes only the name
    constexpr int value() const { return n_; }

private:
    int n_;
};

struct WatchRow {
    std::string name;
    std::string value;
    bool operator==(const WatchRow&) const = default;
};

class Tracer {
public:
    Tracer(Toolkit& toolkit, const RunMode& mode, const TraceViews& views);
    Tracer(const Tracer&) = delete;
    Tracer& operator=(const Tracer&) = delete;

    // The listing and the watch, emptied; nothing unless the run is traced.
    // Off stage (a replay builds the same listing again) the user's ticks and
    // what the last stop said stay.
    void clear();
    void addLine(const std::string& text, bool executable);
    // Shows a variable in the watch: its row is updated, or appended when
    // the watch has no row of that name yet.
    void show(const std::string& name, const std::string& text);
    void show(const std::string& name, int value);
    void show(const std::string& name, bool value);
    void show(const std::string& name, const char* text);

    // The routine is at listing line n: numbered, selected, and a stop
    // there when the user paused or set a breakpoint on it.
    void atLine(LineNumber line);
    // Stops until Next, Continue, Back or a Finish. The stop is announced:
    // the current line and every watch value changed since the last stop.
    void waitForStep();
    // A run starts stepping afresh: not paused, only Pause enabled.
    void resetStepping();

    // The user's stepping commands.
    void pause();
    void next();
    void continueRun();
    // Back was asked for at this stop: the wait ends, and so do Next,
    // Continue and Back.
    void leaveForBack();

    // The user's tick on a line: a breakpoint. A line that cannot be
    // stopped at takes none.
    void setTick(int line, bool on);
    bool ticked(int line) const;
    // Ticks given before the run's listing is built (a link to a moment):
    // kept when the run builds it off stage.
    void presetTicks(const std::vector<int>& lines);

    // Every announced line of a run has a number, from 1; the number of the
    // last one so far (0 before the first).
    long number() const { return number_; }
    void beginRun() { number_ = 0; }
    // Off stage, when the line numbered `n` is announced: `arrive` brings the
    // run on stage, the tracer draws itself and the run stops there.
    void arriveAt(long n, std::function<void()> arrive);

    // What the tracer holds, as the user sees it once drawn.
    int lineCount() const { return static_cast<int>(lines_.size()); }
    const std::string& lineText(int line) const { return lines_[static_cast<std::size_t>(line)].text; }
    int currentLine() const { return current_; }
    const std::vector<WatchRow>& watch() const { return rows_; }
    // Everything drawn again: the listing (built anew if the control shows
    // another one) with its ticks, the selected line, the watch.
    void draw();

    // Set by the program: a stop begins (before its wait), and whether Back
    // has an earlier stop to go to.
    std::function<void()> stopped;
    std::function<bool()> backPossible;

    // Paused: stop at every announced line. Proceed: the user released the
    // current stop.
    bool paused = false;
    bool proceed = false;

    // Observation only: how deep the waits are nested right now and how many
    // have begun since program start.
    int waitDepth = 0;
    long waitsBegun = 0;

private:
    struct Line {
        std::string text;
        bool executable;
        bool operator==(const Line&) const = default;
    };
    void announceStop();
    void stopHere();
    void setStepButtons(bool atStop);

    Toolkit& toolkit_;
    const RunMode& mode_;
    const TraceViews views_;
    std::vector<Line> lines_;
    std::vector<bool> ticks_;
    std::vector<Line> drawnLines_;  // what the listing control shows
    int current_ = -1;
    std::vector<WatchRow> rows_;
    // The watch's values at the last stop announced.
    std::vector<std::string> valuesAtStop_;
    long number_ = 0;
    long arrival_ = 0;  // 0: none
    std::function<void()> arrive_;
};

// Letter-case-insensitive equality of two UTF-8 names (Latin and Cyrillic).
bool SameName(const std::string& a, const std::string& b);

}  // namespace varno
