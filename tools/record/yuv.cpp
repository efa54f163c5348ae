// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/record/yuv.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace varno::record {

namespace {

// BT.709 weights scaled to the limited range, in 1/65536: Y spans 16..235,
// U and V 16..240. Each chroma row sums to zero, so greys get exactly 128.
constexpr int kYr = 11966, kYg = 40254, kYb = 4064;
constexpr int kUr = -6596, kUg = -22189, kUb = 28785;
constexpr int kVr = 28785, kVg = -26145, kVb = -2640;

struct Rgb {
    int r, g, b;
};

// Copying into a uint32_t needs no alignment of row, and shifting the value rather than picking
// bytes keeps the channels right in either byte order. The top byte, alpha, is dropped.
inline Rgb At(const uint8_t* row, int x) {
    uint32_t p;
    std::memcpy(&p, row + std::ptrdiff_t(x) * 4, 4);
    return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
}

// Adding 1 << 15 rounds to nearest before the shift. White sums to 56284 * 255, which gives 219
// and so 235; black gives 16.
inline uint8_t Luma(Rgb c) { return uint8_t(16 + ((kYr * c.r + kYg * c.g + kYb * c.b + (1 << 15)) >> 16)); }

}  // namespace

void ToYuv420(const uint8_t* pixels, int stride, int width, int height, Area area, const Yuv420& out) {
    // Whole blocks, within the padded picture.
    const int paddedW = (width + 1) & ~1, paddedH = (height + 1) & ~1;
    // The start rounds down and the end up to even: x = 3, width = 2 converts columns 2 to 5.
    const int x0 = std::max(0, area.x) & ~1, y0 = std::max(0, area.y) & ~1;
    const int x1 = std::min(paddedW, (area.x + area.width + 1) & ~1);
    const int y1 = std::min(paddedH, (area.y + area.height + 1) & ~1);
    for (int y = y0; y < y1; y += 2) {
        // Only reads are clamped to the real picture; writes reach the padding row, so out needs
        // the padded height.
        const uint8_t* top = pixels + std::ptrdiff_t(std::min(y, height - 1)) * stride;
        const uint8_t* bottom = pixels + std::ptrdiff_t(std::min(y + 1, height - 1)) * stride;
        uint8_t* yTop = out.planes[0] + std::ptrdiff_t(y) * out.linesize[0];
        uint8_t* yBottom = yTop + out.linesize[0];
        uint8_t* u = out.planes[1] + std::ptrdiff_t(y / 2) * out.linesize[1];
        uint8_t* v = out.planes[2] + std::ptrdiff_t(y / 2) * out.linesize[2];
        for (int x = x0; x < x1; x += 2) {
            // With width 5, the block at x = 4 reads column 4 twice and fills column 5.
            const int right = std::min(x + 1, width - 1);
            const Rgb a = At(top, x), b = At(top, right), c = At(bottom, x), d = At(bottom, right);
            yTop[x] = Luma(a);
            yTop[x + 1] = Luma(b);
            yBottom[x] = Luma(c);
            yBottom[x + 1] = Luma(d);
            // The block's mean colour, rounded once.
            const int r = a.r + b.r + c.r + d.r, g = a.g + b.g + c.g + d.g, bl = a.b + b.b + c.b + d.b;
            // The sums hold four pixels, hence 18 bits instead of 16. Pure blue gives 240, yellow
            // 16, so the total stays positive and fits an int.
            u[x / 2] = uint8_t(((128 << 18) + kUr * r + kUg * g + kUb * bl + (1 << 17)) >> 18);
            v[x / 2] = uint8_t(((128 << 18) + kVr * r + kVg * g + kVb * bl + (1 << 17)) >> 18);
        }
    }
}

}  // namespace varno::record
