// SPDX-License-Identifier: GPL-3.0-or-later
// The board: 3 x 26 slots and the temporary slot, bound to the bars.
#pragma once

#include <cstdint>
#include <string>

#include "board/context.h"

namespace varno {

void InitBoard(Context& ctx);

// The slot named by (row, index), or nullptr when the request is outside the
// board. Row -1 is the temporary slot whatever the index.
Cell* CellAt(Context& ctx, int row, int index);

Colour RestColour(const Cell& c);

std::int32_t ReadCell(Context& ctx, int row, int index);
void GlowCell(Context& ctx, int row, int index, int ticks);
void DimCell(Context& ctx, int row, int index);
void DimAll(Context& ctx);
void Timer2Timer(Context& ctx);
// Whether any slot still has a highlight for the fade tick to end.
bool AnyLit(const Context& ctx);

void ExchangeCells(Context& ctx, int row1, int index1, int row2, int index2);

// One count step on a counter label: its decimal text plus one. A text that
// is not a decimal integer (or would overflow) is left as it is.
void CountStep(LabelControl& label);

// Frames of a glide over the given horizontal distance, F + 1.
int GlideFrames(int dx);

// A glide shows one frame per tick of a 64 Hz frame clock: slow enough to be
// followed by eye, and the pace the bars were first drawn for.
inline constexpr Micros kGlideTickMicros = 15'625;

// The n-th tick after a glide that began at `start`.
Micros GlideTick(Micros start, int n);

}  // namespace varno
