// SPDX-License-Identifier: GPL-3.0-or-later
// The wiring of the layout's controls to the logic.
#include <gtest/gtest.h>

#include "app/command.h"
#include "app/headless.h"
#include "app/layout.h"
#include "app/wiring.h"

namespace varno {
namespace {

// Every control the logic works is bound from the layout: a misspelt name in
// the layout or the wiring would leave one unbound.
TEST(Wiring, EveryViewIsBound) {
    const PlainControls controls;
    const Views& v = controls.views();
    EXPECT_NE(v.board.comparisons, nullptr);
    EXPECT_NE(v.board.exchanges, nullptr);
    EXPECT_NE(v.board.comparisons, v.board.exchanges);
    EXPECT_NE(v.listing, nullptr);
    EXPECT_NE(v.watch, nullptr);
    EXPECT_NE(v.chooser, nullptr);
    for (const CommandBinding& b : kCommands) EXPECT_NE(v.buttons[static_cast<std::size_t>(b.command)], nullptr);
    for (const Slot s : layout::kBarsInOrder) EXPECT_NE(v.board.bar(s), nullptr) << s.row << "," << s.index;
}

}  // namespace
}  // namespace varno
