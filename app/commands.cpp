// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command.h"

#include <string>
#include <utility>

#include "algorithms/entries.h"
#include "algorithms/routines.h"
#include "app/layout.h"
#include "app/program.h"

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
    Preset(p, false, [&] {
        for (int n = 0; n < 101; ++n) {
            const int a = p.random.next(26);
            const int b = p.random.next(26);
            p.board.exchange(0, b, 0, a);
        }
    });
}

void ArrangeAscending(Program& p) {
    Preset(p, true, [&] { RunSelection(p.run); });
}

void ArrangeDescending(Program& p) {
    Preset(p, true, [&] {
        RunSelection(p.run);
        for (int i = 0; i <= 12; ++i) p.board.exchange(0, i, 0, 25 - i);
    });
}

void Start(Program& p) {
    BusyScope busy(p);
    SetCommands(p, false, true);
    const ScopeExit restore([&] { SetCommands(p, true, false); });
    p.mode.begin();
    if (Routine r = RoutineFor(p.views.chooser->index())) {
        r(p.run);
        AnnounceCounters(p);
    }
}

void Finish(Program& p) {
    p.views.button(Command::Finish).setEnabled(false);
    p.mode.requestFinish();
    p.board.comparisons.forget();
    p.board.exchanges.forget();
}

void Pause(Program& p) { p.trace.pause(); }
void Next(Program& p) { p.trace.next(); }
void Continue(Program& p) { p.trace.resume(); }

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

}  // namespace varno
