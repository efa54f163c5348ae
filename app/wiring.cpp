// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wiring.h"

namespace varno {

const CommandBinding* BindingOfButton(std::string_view name) {
    for (const CommandBinding& b : kCommands)
        if (b.button == name) return &b;
    return nullptr;
}

ButtonControl** ButtonSlot(Views& v, std::string_view name) {
    const CommandBinding* b = BindingOfButton(name);
    return b ? &v.buttonSlot(b->command) : nullptr;
}

LabelControl** LabelSlot(Views& v, std::string_view name) {
    if (name == "comparisons") return &v.board.comparisons;
    if (name == "exchanges") return &v.board.exchanges;
    return nullptr;
}

BarControl*& BarSlot(Views& v, int row, int index) {
    if (row == kTempRow) return v.board.tempBar;
    return v.board.bars[static_cast<std::size_t>(row)][static_cast<std::size_t>(index)];
}

}  // namespace varno
