// SPDX-License-Identifier: GPL-3.0-or-later
// The colour conversion for MP4 and WebM: 32-bit RGB to 4:2:0 BT.709
// limited range, in integers, each 2x2 block on its own. So any part of a
// picture converts exactly as it does within the whole, and a frame costs
// only the blocks that changed.
#pragma once

#include <cstdint>

namespace varno::record {

struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

// Y, U and V planes of an even-sided picture, rows `linesize[i]` bytes apart.
struct Yuv420 {
    uint8_t* planes[3];
    int linesize[3];
};

// Converts `area` of a width x height picture of 32-bit pixels 0xAARRGGBB
// (the machine's byte order, rows `stride` bytes apart; alpha ignored) into
// `out`, widened to whole 2x2 blocks. `out` is the picture padded to even
// sides: an odd last column or row is repeated into the padding.
void ToYuv420(const uint8_t* pixels, int stride, int width, int height, Area area, const Yuv420& out);

}  // namespace varno::record
