// SPDX-License-Identifier: GPL-3.0-or-later
// Every bar's spoken name, kept current as the bars move. The window and the
// page look before each message processing, so only the slots that changed
// since the last look are worded and renamed.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "app/layout.h"
#include "app/spoken.h"
#include "app/places.h"
#include "board/board.h"

namespace varno {

class BarNames {
public:
    // Renames the bar of each slot whose bar or value changed, in the
    // language of `texts`.
    void update(const Board& board, const Catalogue& texts) {
        std::size_t slot = 0;
        auto look = [&](const Cell& c, int row, int index) {
            auto& last = described_[slot++];
            if (last.first == c.bar && last.second == c.value) return;
            last = {c.bar, c.value};
            c.bar->setSpokenName(layout::BarSpoken(texts, row, index, c.value));
        };
        for (int r = 0; r < kRows; ++r)
            for (int i = 0; i < kCols; ++i) look(board.at(r, i), r, i);
        look(board.temp(), kTempRow, 0);
    }

private:
    // What each slot's bar was last described as: the bar and its value.
    std::array<std::pair<const BarControl*, int>, kSlotCount> described_{};
};

}  // namespace varno
