// SPDX-License-Identifier: GPL-3.0-or-later
// One program: its controls, bound by what they are for, and the state each
// part owns. The window (or a test, or a tool) makes one and keeps it; there
// is no state outside it.
#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "algorithms/random.h"
#include "algorithms/run.h"
#include "app/command.h"
#include "app/run_history.h"
#include "board/board.h"
#include "port/run_mode.h"
#include "port/port.h"
#include "text/catalogue.h"
#include "tracer/tracer.h"

namespace varno {

// The controls the logic works, by what they are for: made once over the
// layout (MakeControls in app/wiring.h) and handed by value to each owner as
// it is built. The controls themselves belong to whoever made them.
struct Views {
    BoardViews board;
    ListingControl* listing = nullptr;
    WatchControl* watch = nullptr;
    ChooserControl* chooser = nullptr;
    std::array<ButtonControl*, kCommandCount> buttons{};
    AnnouncerControl* announcer = nullptr;  // not part of the layout: none unless a screen has one

    ButtonControl& button(Command c) const { return *buttons[static_cast<std::size_t>(c)]; }
    // What the tracer is shown by.
    TraceViews trace() const {
        return {listing,
                watch,
                &button(Command::Pause),
                &button(Command::Next),
                &button(Command::Continue),
                &button(Command::Back),
                announcer};
    }
};

// A test's controls of its own, put in place of made ones before any owner
// is given the views: a control that fails on purpose, say.
using StandIns = std::function<void(Views&)>;

class Program {
public:
    // The texts in the user's language come from `texts`; Russian unless
    // a screen chose another.
    Program(Toolkit& toolkit, const Views& views, Catalogue texts = {})
        : texts(texts), toolkit(toolkit), views(views), board(toolkit, mode, views.board),
          trace(toolkit, mode, views.trace()), run{toolkit, mode, board, trace, random, texts} {
        trace.stopped = [this] { StopSeen(*this); };
        trace.backPossible = [this] { return history.canGoBack(); };
        // Back has nowhere to go until a run stops twice.
        views.button(Command::Back).setEnabled(false);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // One beat of the fade timer. Highlights stay while the user has paused.
    void fadeTick() {
        if (!trace.paused) board.fadeTick();
    }
    // Whether the next beat would change anything, so the timer may rest.
    bool fadeHasWork() const { return !trace.paused && board.anyLit(); }

    const Catalogue texts;
    Toolkit& toolkit;
    // As they were handed over: the board and the tracer hold their own copies.
    const Views views;
    RunMode mode;
    Board board;
    Tracer trace;
    Generator random;
    Run run;

    // The run under way or last run, and the stops seen in it.
    RunHistory history;
    // How many "<>" made row 0 from the order the program starts with, or
    // -1 once anything else has reordered it: a run's starting words.
    int shufflesFromStart = 0;
    // A screen's look at every stop and at a run's end (the page writes its
    // address then).
    std::function<void()> afterMoment;

    // A command is under way (its handler is on the stack), and a close was
    // asked for meanwhile.
    bool busy = false;
    bool closePending = false;
};

}  // namespace varno
