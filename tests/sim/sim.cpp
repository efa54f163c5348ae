// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/sim.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "app/command.h"
#include "app/layout.h"
#include "app/places.h"
#include "board/board.h"

namespace varno::sim {

// Runs the program on a virtual clock and delivers scheduled actions from inside processMessages.
// at() queues a trigger with its action, and processMessages performs what has come due through
// the same click, tick and choose calls a test can make directly. Sleeps and glide waits move the
// clock and then check the time limit, which forces a Finish on a run that goes on too long. The
// remaining methods read the board, the controls and the log back, so a test can judge the state
// or compare two moments.
Sim::Sim(const StandIns& standIns, const Catalogue& texts)
    : PlainToolkit(
          [this, standIns](Views& v) {
              v.listing = &logged;
              if (standIns) standIns(v);
          },
          texts) {}

Sim::~Sim() = default;

bool Sim::due(const Pending& p) const {
    struct Visitor {
        const Sim& s;
        long waitBase;
        // The clock counts microseconds and triggers count milliseconds. Like the other triggers
        // this tests for "at least", so a moment passed between two calls still fires at the next
        // one.
        bool operator()(const AtTime& t) const { return s.clock_.now() >= t.ms * 1000; }
        bool operator()(const AtCall& c) const { return s.calls_ >= c.n; }
        bool operator()(const AtAnnouncement& a) const { return s.timesAnnounced(a.line) >= a.nth; }
        // Counted from the waits already begun at scheduling: with a base of 5, AtWait{1} is due
        // once the sixth wait has begun.
        bool operator()(const AtWait& w) const { return s.program_.trace.waitsBegun >= waitBase + w.nth; }
    };
    return std::visit(Visitor{*this, p.waitBase}, p.when);
}

void Sim::processMessages() {
    // Counted before the triggers are tested, so AtCall{n} fires within the n-th call itself.
    ++calls_;
    if (clock_.takeFadeTick()) {
        ++ticks_;
        program_.fadeTick();
    }
    if (pending_.empty()) return;
    // Due actions leave the queue before the first is performed. An action may queue another,
    // which would invalidate the iterator, or click Start and re-enter this method, which must not
    // find the same action still pending. Something queued by an action waits for a later call.
    std::vector<Action> now;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (due(*it)) {
            now.push_back(std::move(it->what));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Action& a : now) perform(a);
}

void Sim::sleep(int ms) {
    clock_.sleep(ms);
    slept_ += ms;
    checkTimeLimit();
}

void Sim::awaitGlideTick(Micros tick) {
    clock_.awaitGlideTick(tick);
    ++glideTicks_;
    checkTimeLimit();
}

void Sim::checkTimeLimit() {
    if (nowMs() > limit_ && !hung_) {
        // Nobody will release this run: finish it so the test ends and fails.
        hung_ = true;
        // Noted before Finish acts, so that a wait begun afterwards exceeds the recorded number.
        // Finish is called directly because click() would count it only with the button enabled.
        noteFinish();
        Finish(program_);
    }
}

void Sim::noteFinish() {
    ++finishes_;
    waitsAtFinish_ = program_.trace.waitsBegun;
}

void Sim::click(Command c) {
    // Only a click on an enabled Finish counts, and the button must be asked before the click,
    // which may change its state.
    if (c == Command::Finish && enabled(c)) noteFinish();
    varno::Click(program_, c);
}

void Sim::tick(int line, bool on) { varno::Tick(program_, line, on); }

void Sim::requestClose() {
    if (CloseRequested(program_)) closed_ = true;
}

void Sim::perform(const Action& a) {
    struct Visitor {
        Sim& s;
        void operator()(const Click& c) const { s.click(c.button); }
        void operator()(const Tick& t) const { s.tick(t.line, t.on); }
        void operator()(const Choose& c) const { s.choose(c.entry); }
        void operator()(const Close&) const { s.requestClose(); }
        void operator()(const Do& d) const { d.fn(); }
    };
    std::visit(Visitor{*this}, a);
}

void Sim::idle(long long ms) {
    const Micros end = clock_.now() + ms * 1000;
    // Moves in steps of at most 10 ms so triggers and fade ticks get their turn along the way. If
    // no action moves the clock, idle(25) processes messages at 0, 10, 20 and 25 ms; idle(0) still
    // does so once.
    while (clock_.now() < end) {
        processMessages();
        clock_.advanceTo(std::min(end, clock_.now() + 10'000));
    }
    processMessages();
}

void Sim::run(int entry) {
    // Cleared before Start, so AtAnnouncement triggers queued earlier count only the announcements
    // of this run.
    clearLog();
    choose(entry);
    click(Command::Start);
}

void Sim::at(Trigger when, Action what) { pending_.push_back({when, std::move(what), program_.trace.waitsBegun}); }

void Sim::atEveryWait(std::function<bool()> what) {
    // Each delivery queues the next with a fresh base. If it fires with 7 waits begun, the next
    // comes at 8, so one wait never gets two calls from the same chain. A false result ends the
    // chain.
    at(AtWait{1}, Do{[this, what] {
           if (what()) atEveryWait(what);
       }});
}

std::vector<int> Sim::row(int r) {
    std::vector<int> out;
    for (int i = 0; i < kCols; ++i) out.push_back(program_.board.at(r, i).value);
    return out;
}

std::optional<std::string> Sim::watch(const std::string& name) const {
    for (const auto& [n, v] : controls_.watch.all())
        if (n == name) return v;
    return std::nullopt;
}

long Sim::timesAnnounced(int line) const {
    auto it = logged.timesShown.find(line);
    return it == logged.timesShown.end() ? 0 : it->second;
}

void Sim::clearLog() {
    logged.log.clear();
    logged.timesShown.clear();
}

PlainBar& Sim::barOf(int row, int index) {
    // Follows the cell's present bar, which after bars have changed places is not the one bar(row,
    // index) returns.
    Cell* c = program_.board.cellAt(row, index);
    return *static_cast<PlainBar*>(c->bar);
}

std::vector<std::string> Sim::lit() {
    std::vector<std::string> out;
    if (colourOf(kTempRow, 0) == Colour::Yellow) out.push_back("temp");
    for (int r = 0; r < kRows; ++r)
        for (int i = 0; i < kCols; ++i)
            if (colourOf(r, i) == Colour::Yellow) out.push_back(std::to_string(r) + ":" + std::to_string(i));
    return out;
}

std::string Sim::boardProblems() {
    std::ostringstream out;
    std::array<int, 27> seen{};
    auto visit = [&](Cell& c, int left, int bottom, const char* where, int index) {
        // Must return here, since the value indexes seen, which has places for 0 to 26 only.
        if (c.value < 0 || c.value > 26) {
            out << where << index << ": value " << c.value << "; ";
            return;
        }
        ++seen[static_cast<std::size_t>(c.value)];
        auto& bar = *static_cast<PlainBar*>(c.bar);
        // A value of 5 needs a bar 41 high and 26 needs 209; an empty slot has its own fixed
        // height.
        const int h = c.value ? 8 * c.value + 1 : layout::kEmptyHeight;
        if (bar.height() != h) out << where << index << ": bar height " << bar.height() << "; ";
        if (bar.left() != left || bar.bottom() != bottom)
            out << where << index << ": bar at " << bar.left() << "," << bar.bottom() << " not " << left << ","
                << bottom << "; ";
        const Colour want = c.glow > 0 ? Colour::Yellow : RestColour(c);
        if (bar.colour() != want) out << where << index << ": colour does not match glow; ";
    };
    const layout::SlotPlace temp = layout::PlaceOf(-1, 0);
    visit(program_.board.temp(), temp.left, temp.bottom, "temp", 0);
    const char* names[3] = {"row0:", "row1:", "row2:"};
    for (int r = 0; r < kRows; ++r)
        for (int i = 0; i < kCols; ++i) {
            const layout::SlotPlace p = layout::PlaceOf(r, i);
            visit(program_.board.at(r, i), p.left, p.bottom, names[r], i);
        }
    // Three rows of 26 and the temporary slot make 79 slots; with the values 1 to 26 placed once
    // each, 53 stay empty.
    if (seen[0] != 53) out << "empty slots " << seen[0] << "; ";
    for (int v = 1; v <= 26; ++v)
        if (seen[static_cast<std::size_t>(v)] != 1)
            out << "value " << v << " seen " << seen[static_cast<std::size_t>(v)] << " times; ";
    return out.str();
}

std::string Sim::describe() {
    std::ostringstream out;
    // Names each bar by the slot it was made for. Addresses would differ between two simulations,
    // while names let their descriptions be compared and still show bars that changed places.
    std::map<const BarControl*, std::string> madeFor;
    for (const Slot slot : layout::kBarsInOrder)
        madeFor[&controls_.bar(slot.row, slot.index)] = layout::BarName(slot.row, slot.index);
    auto cell = [&](const Cell& c, const std::string& where) {
        const auto& bar = *static_cast<const PlainBar*>(c.bar);
        out << where << ": value " << c.value << " glow " << c.glow << " bar " << madeFor[c.bar] << " at " << bar.left()
            << "," << bar.top() << " colour " << static_cast<int>(bar.colour()) << "\n";
    };
    cell(program_.board.temp(), "temp");
    for (int r = 0; r < kRows; ++r)
        for (int i = 0; i < kCols; ++i) cell(program_.board.at(r, i), layout::BarName(r, i));
    auto count = [](std::optional<long long> v) { return v ? std::to_string(*v) : std::string("unknown"); };
    out << "comparisons " << count(program_.board.comparisons.value()) << " shown " << comparisons() << "\n";
    out << "exchanges " << count(program_.board.exchanges.value()) << " shown " << exchanges() << "\n";
    const Tracer& t = program_.trace;
    for (const WatchRow& row : t.watch()) out << "watch " << row.name << " = " << row.value << "\n";
    for (const auto& [name, value] : controls_.watch.all()) out << "watch shown " << name << " = " << value << "\n";
    for (int n = 0; n < t.lineCount(); ++n)
        out << "line " << n << (t.ticked(n) ? " ticked " : " ") << t.lineText(n) << "\n";
    for (const PlainListing::Item& item : logged.items)
        out << "line shown" << (item.enabled ? "" : " greyed") << (item.checked ? " ticked " : " ") << item.text
            << "\n";
    out << "current line " << t.currentLine() << " selected " << logged.selected << "\n";
    out << "paused " << t.paused << " proceed " << t.proceed << " waiting " << t.waitDepth << "\n";
    for (const CommandBinding& b : kCommands)
        out << "button " << b.what << (enabled(b.command) ? " on" : " off") << "\n";
    out << "seed " << program_.random.seed << "\n";
    return out.str();
}

bool Sim::sortedAndTidy() {
    for (int i = 0; i < kCols; ++i)
        if (program_.board.at(0, i).value != i + 1 || program_.board.at(1, i).value != 0 ||
            program_.board.at(2, i).value != 0)
            return false;
    return program_.board.temp().value == 0;
}

void Drive(Sim& s, int entry, const AtStop& at) {
    // Queued before the run starts, so the first wait is caught too. When `at` gives no command
    // the false result ends the chain, and later waits are no longer answered from here.
    s.atEveryWait([&s, at] {
        const std::optional<Command> c = at(s, s.program().trace.number());
        if (c) s.click(*c);
        return c.has_value();
    });
    s.listing().onSelect = [&s](int) {
        s.listing().onSelect = {};
        for (int line = 0; line < s.program().trace.lineCount(); ++line) s.tick(line);
    };
    s.run(entry);
}

}  // namespace varno::sim
