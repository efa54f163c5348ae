// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands.h"

#include <utility>

#include "algorithms/entries.h"
#include "algorithms/random.h"
#include "algorithms/routines.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

namespace {
void SetCommands(Context& ctx, bool presetsAndStart, bool finish) {
    for (int b : {1, 2, 3, 4}) ctx.ui.Button[b]->setEnabled(presetsAndStart);
    ctx.ui.Button[5]->setEnabled(finish);
}

// Marks a command as under way and closes the window afterwards if the user
// asked for that meanwhile.
class BusyScope {
public:
    explicit BusyScope(Context& ctx) : ctx_(ctx) { ctx_.Busy = true; }
    ~BusyScope() {
        ctx_.Busy = false;
        if (ctx_.ClosePending) {
            ctx_.ClosePending = false;
            ctx_.tk.closeWindow();
        }
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Context& ctx_;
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

// The presets reorder row 0 silently; "<<" and ">>" then restart the counters
// and the stepping state, "<>" leaves both alone.
template <class Reorder>
void Preset(Context& ctx, bool resetRun, Reorder&& reorder) {
    BusyScope busy(ctx);
    SetCommands(ctx, false, false);
    const ScopeExit restore([&] {
        ctx.Animate = true;
        SetCommands(ctx, true, false);
    });
    ctx.Animate = false;
    reorder();
    ctx.Animate = true;
    if (resetRun) ResetRun(ctx);
}
}  // namespace

void FormCreate(Context& ctx) { InitBoard(ctx); }

void Button1Click(Context& ctx) {
    Preset(ctx, false, [&] {
        for (int n = 0; n < 101; ++n) {
            const int a = Random(ctx, 26);
            const int b = Random(ctx, 26);
            ExchangeCells(ctx, 0, b, 0, a);
        }
    });
}

void Button2Click(Context& ctx) {
    Preset(ctx, true, [&] { RunSelection(ctx); });
}

void Button3Click(Context& ctx) {
    Preset(ctx, true, [&] {
        RunSelection(ctx);
        for (int i = 0; i <= 12; ++i) ExchangeCells(ctx, 0, i, 0, 25 - i);
    });
}

void Button4Click(Context& ctx) {
    BusyScope busy(ctx);
    SetCommands(ctx, false, true);
    const ScopeExit restore([&] { SetCommands(ctx, true, false); });
    ctx.Animate = true;
    if (Routine r = RoutineFor(ctx.ui.ComboBox1->index())) r(ctx);
}

void Button5Click(Context& ctx) {
    ctx.ui.Button[5]->setEnabled(false);
    ++ctx.Finishes;
    ctx.Animate = false;
    ctx.ui.Label8->setCaption("???");
    ctx.ui.Label9->setCaption("???");
}

bool CloseRequested(Context& ctx) {
    if (!ctx.Busy) return true;
    ctx.ClosePending = true;
    return false;
}

}  // namespace varno
