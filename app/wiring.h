// SPDX-License-Identifier: GPL-3.0-or-later
// Where the controls of the layout meet the logic: which control is which
// view, made and bound in one loop that the window, the headless program and
// the tests share.
#pragma once

#include <string_view>

#include "app/commands.h"
#include "app/layout.h"
#include "app/program.h"

namespace varno {

// The command of the button of this name in the layout, nullptr for none.
const CommandBinding* BindingOfButton(std::string_view name);

// Where the logic finds the control of this name in the layout, or nullptr
// for a control it does not work (a caption, the bar area).
ButtonControl** ButtonSlot(Views& v, std::string_view name);
LabelControl** LabelSlot(Views& v, std::string_view name);
// Where the logic finds the bar made for slot (row, index); row -1 is the
// temporary slot.
BarControl*& BarSlot(Views& v, int row, int index);

// Makes every control of the layout in its order, then the bars (row 0,
// row 1, the temporary slot, row 2, so a gliding bar passes over the
// captions), and binds what the logic works. `make` has one function per
// kind of control: frame, label, button, chooser, watch and listing take the
// layout's row; bar takes the slot and its starting place.
template <class Maker>
Views MakeControls(Maker& make) {
    Views v;
    for (const layout::Control& c : layout::kControls) {
        switch (c.kind) {
            case layout::Kind::Frame: make.frame(c); break;
            case layout::Kind::Label: {
                LabelControl* label = make.label(c);
                if (LabelControl** slot = LabelSlot(v, c.name)) *slot = label;
                break;
            }
            case layout::Kind::Button: {
                ButtonControl* button = make.button(c);
                if (ButtonControl** slot = ButtonSlot(v, c.name)) *slot = button;
                break;
            }
            case layout::Kind::Combo: v.chooser = make.chooser(c); break;
            case layout::Kind::Watch: v.trace.watch = make.watch(c); break;
            case layout::Kind::Listing: v.trace.listing = make.listing(c); break;
        }
    }
    for (const auto [row, index] : layout::kBarsInOrder)
        BarSlot(v, row, index) = make.bar(row, index, layout::StartingBar(row, index));
    return v;
}

}  // namespace varno
