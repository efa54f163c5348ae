// SPDX-License-Identifier: GPL-3.0-or-later
// One program: its controls, bound by what they are for, and the state each
// part owns. The window (or a test, or a tool) makes one and keeps it; there
// is no state outside it.
#pragma once

#include <array>

#include "algorithms/random.h"
#include "algorithms/run.h"
#include "board/board.h"
#include "board/run_mode.h"
#include "toolkit/toolkit.h"
#include "tracer/tracer.h"

namespace varno {

// What a click on a button asks for.
enum class Command { Shuffle, Ascending, Descending, Start, Finish, Pause, Next, Continue };
inline constexpr int kCommandCount = 8;

struct Views {
    BoardViews board;
    TraceViews trace;
    ChooserControl* chooser = nullptr;
    // The buttons of the commands that are not the tracer's.
    ButtonControl* shuffle = nullptr;
    ButtonControl* ascending = nullptr;
    ButtonControl* descending = nullptr;
    ButtonControl* start = nullptr;
    ButtonControl* finish = nullptr;

    ButtonControl*& buttonSlot(Command c) { return ButtonOf(*this, c); }
    ButtonControl& button(Command c) const { return *ButtonOf(*this, c); }

private:
    template <class V>
    static auto ButtonOf(V& v, Command c) -> decltype((v.start)) {
        switch (c) {
            case Command::Shuffle: return v.shuffle;
            case Command::Ascending: return v.ascending;
            case Command::Descending: return v.descending;
            case Command::Start: return v.start;
            case Command::Finish: return v.finish;
            case Command::Pause: return v.trace.pause;
            case Command::Next: return v.trace.next;
            case Command::Continue: break;
        }
        return v.trace.resume;
    }
};

class Program {
public:
    Program(Toolkit& toolkit, const Views& views)
        : toolkit(toolkit), views(views), board(toolkit, mode, this->views.board), trace(toolkit, mode, this->views.trace),
          run{toolkit, mode, board, trace, random} {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // One beat of the fade timer. Highlights stay while the user has paused.
    void fadeTick() {
        if (!trace.paused) board.fadeTick();
    }
    // Whether the next beat would change anything, so the timer may rest.
    bool fadeHasWork() const { return !trace.paused && board.anyLit(); }

    Toolkit& toolkit;
    // Bound once; a test may put another control in a slot.
    Views views;
    RunMode mode;
    Board board;
    Tracer trace;
    Generator random;
    Run run;

    // A command is under way (its handler is on the stack), and a close was
    // asked for meanwhile.
    bool busy = false;
    bool closePending = false;
};

}  // namespace varno
