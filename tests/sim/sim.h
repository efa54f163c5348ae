// SPDX-License-Identifier: GPL-3.0-or-later
// The deterministic simulation: the plain toolkit's plain controls, a
// virtual clock, and user actions delivered at chosen moments from inside
// processMessages, so a test runs a whole animated run with clicks in
// milliseconds of real time.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/headless.h"
#include "app/command.h"
#include "app/program.h"
#include "port/port.h"

namespace varno::sim {

// When a scheduled action becomes due; it is delivered at the next
// processMessages after that, like a real click.
struct AtTime {
    long long ms;  // virtual time reached
};
struct AtCall {
    long n;  // n-th processMessages since the start of the program
};
struct AtAnnouncement {
    int line;
    long nth = 1;  // n-th announcement of the line since the log was cleared
};
struct AtWait {
    long nth = 1;  // n-th tracer wait since scheduling
};
using Trigger = std::variant<AtTime, AtCall, AtAnnouncement, AtWait>;

struct Click {
    Command button;
};
struct Tick {
    int line;
    bool on = true;
};
struct Choose {
    int entry;
};
struct Close {};
struct Do {
    std::function<void()> fn;
};
using Action = std::variant<Click, Tick, Choose, Close, Do>;

// The listing as the simulation keeps it: what it shows, and every line
// announced, so a test can ask what was shown and when.
class LoggedListing final : public PlainListing {
public:
    void select(int line) override {
        PlainListing::select(line);
        log.push_back(line);
        ++timesShown[line];
        if (onSelect) onSelect(line);
    }
    std::vector<int> log;            // every announced line, in order
    std::map<int, long> timesShown;  // announcements per line
    // A test's look at each selection, before the run decides to stop there.
    std::function<void(int)> onSelect;
};

// Made before the toolkit's controls, which it stands in for.
struct SimListing {
    LoggedListing logged;
};

class Sim : private SimListing, public PlainToolkit {
public:
    // Stand-ins take the place of plain controls before the program is made.
    // In Russian unless given the catalogue of another language.
    explicit Sim(const StandIns& standIns = {}, const Catalogue& texts = {});
    ~Sim() override;

    // Toolkit
    void processMessages() override;
    void sleep(int ms) override;
    void awaitGlideTick(Micros tick) override;
    void closeWindow() override { closed_ = true; }

    // The user, acting now (from the idle message loop or from an action).
    // A click on a disabled button and a tick on a greyed line do nothing.
    void click(Command c);
    void tick(int line, bool on = true);
    void choose(int entry) { controls_.chooser.idx = entry; }
    void requestClose();
    void perform(const Action& a);
    // The idle message loop for the given virtual time.
    void idle(long long ms);

    // Choose the entry and click Start; the announcement log starts afresh.
    void run(int entry);

    void at(Trigger when, Action what);
    // Calls `what` inside every tracer wait from now on, for as long as it
    // returns true.
    void atEveryWait(std::function<bool()> what);
    std::size_t pendingActions() const { return pending_.size(); }
    void dropPending() { pending_.clear(); }

    // What the user sees.
    std::vector<int> row(int r);
    int temp() const { return program_.board.temp().value; }
    std::string comparisons() { return controls_.comparisons().caption(); }
    std::string exchanges() { return controls_.exchanges().caption(); }
    std::optional<std::string> watch(const std::string& name) const;
    const PlainWatch& watchTable() const { return controls_.watch; }
    LoggedListing& listing() { return logged; }
    int selectedLine() const { return logged.selected; }
    const std::vector<int>& announced() const { return logged.log; }
    long timesAnnounced(int line) const;
    // What a screen reader was told, in order (not cleared with the log).
    const std::vector<std::string>& spoken() const { return controls_.announcer.said; }
    void clearLog();
    bool enabled(Command c) const { return controls_.button(c).enabled(); }
    // The bar made for slot (row, index) at program start, wherever it is now.
    PlainBar& bar(int row, int index) { return controls_.bar(row, index); }
    PlainBar& barOf(int row, int index);
    Colour colourOf(int row, int index) { return barOf(row, index).colour(); }
    // The slots shown lit, as "row:index" ("temp" for the temporary slot).
    std::vector<std::string> lit();

    // Virtual time in whole milliseconds.
    long long nowMs() const { return clock_.now() / 1000; }
    // The routines' own pauses, in milliseconds; glide frames not included.
    long long slept() const { return slept_; }
    // Glide frames waited for, one tick each.
    long glideTicks() const { return glideTicks_; }
    long messageCalls() const { return calls_; }
    long ticks() const { return ticks_; }
    bool closed() const { return closed_; }
    bool hung() const { return hung_; }
    // Finish clicks that took effect since program start.
    long finishes() const { return finishes_; }
    // Waits begun before the last effective Finish click, -1 if none yet.
    long waitsAtLastFinish() const { return waitsAtFinish_; }
    // Virtual time after which a run counts as hung and is finished by force.
    void setTimeLimit(long long ms) { limit_ = ms; }

    // The board's invariants; empty when they hold, else what is wrong.
    std::string boardProblems();
    // Everything a user sees and the model holds, one fact a line: every
    // slot's value, light and bar (by the slot it was made for) and where
    // that bar stands in what colour; both counters; the watch and the
    // listing as the tracer holds them and as the controls show them, the
    // ticks and the selected line; the stepping flags; every button's state;
    // the generator. Two moments are the same when their descriptions are.
    std::string describe();
    // Row 0 ascending, rows 1 and 2 and the temporary slot empty.
    bool sortedAndTidy();

private:
    struct Pending {
        Trigger when;
        Action what;
        long waitBase;
    };
    bool due(const Pending& p) const;
    void checkTimeLimit();

    void noteFinish();

    long long slept_ = 0;
    long glideTicks_ = 0;
    long long limit_ = 2LL * 3600 * 1000;
    long calls_ = 0;
    long ticks_ = 0;
    bool closed_ = false;
    bool hung_ = false;
    long waitsAtFinish_ = -1;
    long finishes_ = 0;
    std::vector<Pending> pending_;
};

// What a test does at a stop: the stop's number in, a command out (none:
// leave the run waiting there).
using AtStop = std::function<std::optional<Command>(Sim&, long)>;

// Runs the entry stepped from its first line: every line ticked as soon as
// the listing is up, so that stop k is the k-th announced line; at every
// stop `at` says what to click.
void Drive(Sim& s, int entry, const AtStop& at);

// Row 0 as the first "<>" after program start leaves it.
inline const std::vector<int> kFirstShuffle{20, 1,  22, 23, 8,  5,  19, 4,  9,  12, 21, 13, 25,
                                            7,  15, 24, 3,  10, 18, 14, 26, 11, 2,  17, 6,  16};

}  // namespace varno::sim
