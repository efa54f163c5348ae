// SPDX-License-Identifier: GPL-3.0-or-later
// A counter alone: it keeps its number whatever its label shows, shows it
// only while the run is drawn, and an unknown count stays unknown until
// reset.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "app/headless.h"
#include "board/counter.h"
#include "port/run_mode.h"

namespace varno {
namespace {

TEST(Counter, ShowsItsNumberOnlyWhileTheRunIsDrawn) {
    PlainLabel label;
    RunMode mode;
    Counter count(label, mode);
    label.setCaption("-");
    count.step();
    EXPECT_EQ(label.caption(), "1");

    mode.replay();  // off stage: counted, not drawn
    count.step();
    count.step();
    EXPECT_EQ(count.value(), 3);
    EXPECT_EQ(label.caption(), "1");
    count.forget();
    count.set(7);
    EXPECT_EQ(label.caption(), "1");

    mode.comeOnStage();
    count.draw();
    EXPECT_EQ(label.caption(), "7");
    count.set(std::nullopt);
    EXPECT_EQ(label.caption(), "???");
}

TEST(Counter, AnUnknownCountStaysUnknownAndAFullOneStaysFull) {
    PlainLabel label;
    RunMode mode;
    Counter count(label, mode);
    count.forget();
    for (int n = 0; n < 3; ++n) count.step();
    EXPECT_EQ(count.value(), std::nullopt);
    EXPECT_EQ(label.caption(), "???");
    count.reset();
    EXPECT_EQ(count.value(), 0);
    EXPECT_EQ(label.caption(), "0");

    constexpr long long kMax = std::numeric_limits<long long>::max();
    count.set(kMax - 1);
    count.step();
    count.step();
    EXPECT_EQ(count.value(), kMax);
    EXPECT_EQ(label.caption(), std::to_string(kMax));
}

}  // namespace
}  // namespace varno
