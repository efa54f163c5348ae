// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "algorithms/entries.h"
#include "algorithms/routines.h"
#include "app/layout.h"
#include "app/spoken.h"
#include "app/program.h"
#include "app/words.h"

namespace varno {

namespace {
void SetCommands(Program& p, bool presetsAndStart, bool finish) {
    for (Command c : {Command::Shuffle, Command::Ascending, Command::Descending, Command::Start})
        p.views.button(c).setEnabled(presetsAndStart);
    p.views.button(Command::Finish).setEnabled(finish);
}

// Marks a command as under way and closes the window afterwards if the user
// asked for that meanwhile.
class BusyScope {
public:
    explicit BusyScope(Program& p) : p_(p) { p_.busy = true; }
    ~BusyScope() {
        p_.busy = false;
        if (p_.closePending) {
            p_.closePending = false;
            p_.toolkit.closeWindow();
        }
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Program& p_;
};

// Runs its action when the scope ends, however it ends: a command that fails
// half-way must not leave Start and the presets disabled for good.
template <class F>
class ScopeExit {
public:
    explicit ScopeExit(F f) : f_(std::move(f)) {}
    ~ScopeExit() { f_(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F f_;
};

// Both counters, each as its label is heard: "Сравнений: 650, Перестановок: 325".
void AnnounceCounters(Program& p) {
    if (!p.views.announcer) return;
    std::string text;
    for (const auto& [name, label] :
         {std::pair{"comparisons", p.views.board.comparisons}, std::pair{"exchanges", p.views.board.exchanges}})
        text += (text.empty() ? "" : ", ") + layout::SpokenWithCaption(p.texts, name, label->caption());
    p.views.announcer->announce(text);
}

// The presets reorder row 0 silently; "<<" and ">>" then restart the counters
// and the stepping state, "<>" leaves both alone.
template <class Reorder>
void Preset(Program& p, bool resetRun, Reorder&& reorder) {
    BusyScope busy(p);
    SetCommands(p, false, false);
    // Afterwards the program is animated again, whatever the last run ended with.
    const ScopeExit restore([&] {
        p.mode.begin();
        SetCommands(p, true, false);
    });
    {
        const SilentScope silent(p.mode);
        reorder();
    }
    if (resetRun) ResetRun(p.run);
}
}  // namespace

void Shuffle(Program& p) {
    if (p.shufflesFromStart >= 0) ++p.shufflesFromStart;
    Preset(p, false, [&] {
        for (int n = 0; n < 101; ++n) {
            const int a = p.random.next(26);
            const int b = p.random.next(26);
            p.board.exchange(0, b, 0, a);
        }
    });
}

void ArrangeAscending(Program& p) {
    p.shufflesFromStart = -1;
    Preset(p, true, [&] { RunSelection(p.run); });
}

void ArrangeDescending(Program& p) {
    p.shufflesFromStart = -1;
    Preset(p, true, [&] {
        RunSelection(p.run);
        for (int i = 0; i <= 12; ++i) p.board.exchange(0, i, 0, 25 - i);
    });
}

namespace {

// The words that start this run again from outside.
StartingWords WordsNow(const Program& p) {
    StartingWords w;
    std::array<int, kCols> row{};
    bool ascending = true, descending = true;
    for (int i = 0; i < kCols; ++i) {
        row[static_cast<std::size_t>(i)] = p.board.at(kRowBeingSorted, i).value;
        ascending = ascending && row[static_cast<std::size_t>(i)] == i + 1;
        descending = descending && row[static_cast<std::size_t>(i)] == kCols - i;
    }
    // Shuffles from the program's start leave the generator where the same
    // words will; any other start leaves it where the program started it.
    std::uint32_t implied = 0;
    if (p.shufflesFromStart >= 1 && p.shufflesFromStart <= kMaxShuffles) {
        w.row.kind = StartingRow::Kind::Shuffled;
        w.row.shuffles = p.shufflesFromStart;
        implied = p.random.seed;
    } else if (ascending) {
        w.row.kind = StartingRow::Kind::Ascending;
    } else if (descending) {
        w.row.kind = StartingRow::Kind::Descending;
    } else {
        w.row.kind = StartingRow::Kind::Given;
        w.row.values = row;
    }
    if (p.random.seed != implied) w.seed = p.random.seed;
    return w;
}

// Which slots are lit, and for how many fade ticks yet (the board's order).
std::vector<std::pair<int, std::int32_t>> Lights(const Board& board) {
    std::vector<std::pair<int, std::int32_t>> lit;
    const BoardState s = board.state();
    for (std::size_t n = 0; n < s.cells.size(); ++n)
        if (s.cells[n].glow != -1) lit.emplace_back(static_cast<int>(n), s.cells[n].glow);
    return lit;
}

// A replay has reached its stop: the run comes on stage as it was there.
void Arrive(Program& p, const RunHistory::Stop& stop) {
    p.mode.comeOnStage();
    if (stop.lights) {
        BoardState s = p.board.state();
        for (Cell& c : s.cells) c.glow = -1;
        for (const auto& [slot, glow] : *stop.lights) s.cells[static_cast<std::size_t>(slot)].glow = glow;
        p.board.restore(s);
    } else {
        p.board.draw();
    }
    if (stop.paused) p.trace.paused = *stop.paused;
}

// Runs the routine; after a Back it runs it again from its start, off the
// screen, to the stop wanted, and on from there as the user steps.
void RunWithReplays(Program& p, Routine routine) {
    RunHistory& h = p.history;
    const RunHistory::Start& start = *h.start;
    std::optional<RunHistory::Stop> target;
    if (h.openAt) {
        // Opened at a stop: the lines before it count as stops seen.
        target = RunHistory::Stop{*h.openAt, std::nullopt, std::nullopt};
        h.assumed = *h.openAt - 1;
        h.openAt.reset();
        p.mode.replay();
    }
    for (;;) {
        p.trace.beginRun();
        if (target) p.trace.arriveAt(target->number, [&p, stop = *target] { Arrive(p, stop); });
        routine(p.run);
        p.trace.arriveAt(0, {});
        target = std::exchange(h.rewind, std::nullopt);
        // A Finish that came after Back ends the run instead.
        if (!target || p.mode.finishRequested()) break;
        p.mode.replay();
        p.board.restore(start.board);
        p.random.seed = start.seed;
        p.trace.paused = start.paused;
        p.trace.proceed = start.proceed;
    }
    if (!p.mode.drawn()) {
        // The run ended off the screen (a replay that found no stop, or a
        // Finish given with a Back): shown as it ended.
        p.mode.comeOnStage();
        p.board.draw();
        p.trace.draw();
    }
}

}  // namespace

void Start(Program& p) {
    BusyScope busy(p);
    SetCommands(p, false, true);
    const ScopeExit restore([&] { SetCommands(p, true, false); });
    p.mode.begin();
    const int entry = p.views.chooser->index();
    Routine r = RoutineFor(entry);
    if (!r) {
        p.history.openAt.reset();
        return;
    }
    p.history.start =
        RunHistory::Start{entry, p.board.state(), p.random.seed, p.trace.paused, p.trace.proceed, WordsNow(p)};
    p.history.seen.clear();
    p.history.assumed = 0;
    p.history.rewind.reset();
    p.shufflesFromStart = -1;
    RunWithReplays(p, r);
    p.history.seen.clear();
    p.history.assumed = 0;
    AnnounceCounters(p);
    if (p.afterMoment) p.afterMoment();
}

void Finish(Program& p) {
    p.views.button(Command::Finish).setEnabled(false);
    p.mode.requestFinish();
    p.board.comparisons.forget();
    p.board.exchanges.forget();
}

void Pause(Program& p) { p.trace.pause(); }
void Next(Program& p) { p.trace.next(); }
void Continue(Program& p) { p.trace.continueRun(); }

void Back(Program& p) {
    RunHistory& h = p.history;
    if (p.trace.waitDepth == 0 || !h.canGoBack() || h.rewind) return;
    h.seen.pop_back();  // this stop
    if (!h.seen.empty()) {
        // Seen again on arrival.
        h.rewind = h.seen.back();
        h.seen.pop_back();
    } else {
        h.rewind = RunHistory::Stop{h.assumed, std::nullopt, std::nullopt};
        --h.assumed;
    }
    p.trace.leaveForBack();
    p.mode.abandon();
}

void StopSeen(Program& p) {
    RunHistory& h = p.history;
    const long number = p.trace.number();
    if (h.seen.empty() || h.seen.back().number != number) h.seen.push_back({number, p.trace.paused, Lights(p.board)});
    if (p.afterMoment) p.afterMoment();
}

void Tick(Program& p, int line, bool on) { p.trace.setTick(line, on); }

bool CloseRequested(Program& p) {
    if (!p.busy) return true;
    p.closePending = true;
    return false;
}

const CommandBinding& BindingOf(Command c) { return kCommands[static_cast<std::size_t>(c)]; }

void Click(Program& p, Command c) {
    if (!p.views.button(c).enabled()) return;
    BindingOf(c).perform(p);
}

void PlaceStartingWords(Program& p, const StartingWords& words) {
    PlaceStartingRow(p, words.row);
    if (words.seed) p.random.seed = *words.seed;
}

void PlaceStartingRow(Program& p, const StartingRow& row) {
    switch (row.kind) {
        case StartingRow::Kind::Ascending: Click(p, Command::Ascending); break;
        case StartingRow::Kind::Descending: Click(p, Command::Descending); break;
        case StartingRow::Kind::Shuffled:
            for (int n = 0; n < row.shuffles; ++n) Click(p, Command::Shuffle);
            break;
        case StartingRow::Kind::Given: {
            p.shufflesFromStart = -1;
            const SilentScope silent(p.mode);
            for (int i = 0; i < kCols; ++i)
                for (int j = i; j < kCols; ++j)
                    if (p.board.at(kRowBeingSorted, j).value == row.values[static_cast<std::size_t>(i)]) {
                        p.board.exchange(0, i, 0, j);
                        break;
                    }
            break;
        }
    }
}

}  // namespace varno
