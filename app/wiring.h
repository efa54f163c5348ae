// SPDX-License-Identifier: GPL-3.0-or-later
// Where the controls of the layout meet the logic: which control is which
// view, made and bound in one loop that the window, the plain toolkit and
// the tests share.
#pragma once

#include <cstddef>
#include <string_view>

#include "app/layout.h"
#include "app/places.h"
#include "app/program.h"

namespace varno {

// Where the logic finds the counter shown by the label of this name in the
// layout, or nullptr for a label it does not work (a caption).
LabelControl** CounterLabel(BoardViews& v, std::string_view name);

// Makes every control of the layout in its order, then the bars (row 0,
// row 1, the temporary slot, row 2, so a gliding bar passes over the
// captions), and binds what the logic works; then the stand-ins, if any,
// take their places. `make` has one function per kind of control: frame,
// label, button, chooser, watch and listing take the layout's row; bar takes
// the slot and its starting place.
template <class Maker>
Views MakeControls(Maker& make, const StandIns& standIns = {}) {
    Views v;
    for (const layout::Control& c : layout::kControls) {
        switch (c.kind) {
            case layout::Kind::Frame: make.frame(c); break;
            case layout::Kind::Label: {
                LabelControl* label = make.label(c);
                if (LabelControl** counter = CounterLabel(v.board, c.name)) *counter = label;
                break;
            }
            case layout::Kind::Button: v.buttons[static_cast<std::size_t>(*c.command)] = make.button(c); break;
            case layout::Kind::Combo: v.chooser = make.chooser(c); break;
            case layout::Kind::Watch: v.watch = make.watch(c); break;
            case layout::Kind::Listing: v.listing = make.listing(c); break;
        }
    }
    for (const Slot s : layout::kBarsInOrder) {
        v.board.bar(s) = make.bar(s.row, s.index, layout::StartingBar(s.row, s.index));
        v.board.place(s) = layout::PlaceOf(s.row, s.index);
    }
    if (standIns) standIns(v);
    return v;
}

}  // namespace varno
