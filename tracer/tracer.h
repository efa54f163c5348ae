// SPDX-License-Identifier: GPL-3.0-or-later
// The procedure listing with breakpoints, single stepping and the watch.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "port/run_mode.h"
#include "port/port.h"

namespace varno {

// What the trace is shown by.
struct TraceViews {
    ListingControl* listing = nullptr;
    WatchControl* watch = nullptr;
    ButtonControl* pause = nullptr;
    ButtonControl* next = nullptr;
    ButtonControl* resume = nullptr;        // "Continue"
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

class Tracer {
public:
    Tracer(Toolkit& toolkit, const RunMode& mode, const TraceViews& views);
    Tracer(const Tracer&) = delete;
    Tracer& operator=(const Tracer&) = delete;

    // The listing and the watch, emptied.
    void clear();
    void addLine(const std::string& text, bool executable);
    // Shows a variable in the watch: its row is updated, or appended when
    // the watch has no row of that name yet.
    void show(const std::string& name, const std::string& text);
    void show(const std::string& name, int value);
    void show(const std::string& name, bool value);
    void show(const std::string& name, const char* text);

    // The routine is at listing line n: selected, and a stop there when the
    // user paused or set a breakpoint on it.
    void atLine(LineNumber line);
    // Stops until Next, Continue or a Finish. The stop is announced: the
    // current line and every watch value changed since the last stop.
    void waitForStep();
    // A run starts stepping afresh: not paused, only Pause enabled.
    void resetStepping();

    // The user's stepping commands.
    void pause();
    void next();
    void resume();

    // Paused: stop at every announced line. Proceed: the user released the
    // current stop.
    bool paused = false;
    bool proceed = false;

    // Observation only: how deep the waits are nested right now and how many
    // have begun since program start.
    int waitDepth = 0;
    long waitsBegun = 0;

private:
    void announceStop();

    Toolkit& toolkit_;
    const RunMode& mode_;
    const TraceViews views_;
    // What a stop's announcement says: the listing's texts, the line last
    // reached, and the watch's values by row, now and at the last stop.
    std::vector<std::string> lines_;
    int current_ = -1;
    std::vector<std::string> values_;
    std::vector<std::string> valuesAtStop_;
};

// Letter-case-insensitive equality of two UTF-8 names (Latin and Cyrillic).
bool SameName(const std::string& a, const std::string& b);

}  // namespace varno
