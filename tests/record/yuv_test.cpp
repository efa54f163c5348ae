// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/record/yuv.h"

#include <gtest/gtest.h>

#include <vector>

namespace varno::record {
namespace {

// Planes of a padded picture, filled with a mark that shows what was left unwritten.
struct Planes {
    int width, height;
    std::vector<uint8_t> y, u, v;
    Planes(int w, int h)
        : width((w + 1) & ~1), height((h + 1) & ~1), y(size_t(width) * height, 0x5A),
          u(size_t(width / 2) * (height / 2), 0x5A), v(u) {}
    Yuv420 out() { return {{y.data(), u.data(), v.data()}, {width, width / 2, width / 2}}; }
    bool operator==(const Planes&) const = default;
};

// Published BT.709 limited-range values of full-range colours.
TEST(Yuv, KnownColoursGetTheirBt709Values) {
    struct Case {
        uint32_t rgb;
        int y, u, v;
    } cases[] = {{0xFFFFFF, 235, 128, 128}, {0x000000, 16, 128, 128}, {0x808080, 126, 128, 128},
                 {0xFF0000, 63, 102, 240},  {0x00FF00, 173, 42, 26},  {0x0000FF, 32, 240, 118}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rgb);
        const std::vector<uint32_t> pixels(4, 0xFF000000u | c.rgb);
        Planes p(2, 2);
        ToYuv420(reinterpret_cast<const uint8_t*>(pixels.data()), 8, 2, 2, {0, 0, 2, 2}, p.out());
        for (uint8_t luma : p.y) EXPECT_EQ(luma, c.y);
        EXPECT_EQ(p.u[0], c.u);
        EXPECT_EQ(p.v[0], c.v);
    }
}

// A frame converts only what changed: converting the changed area into the
// previous frame's planes must give the planes of the whole new frame, also
// where the area starts or ends on an odd pixel and at an odd last column
// or row, which the padding repeats.
TEST(Yuv, AnAreaConvertsAsWithinTheWholePicture) {
    const int w = 37, h = 23;
    std::vector<uint32_t> before(size_t(w) * h);
    uint32_t seed = 1;
    for (uint32_t& px : before) px = 0xFF000000u | ((seed = seed * 1664525u + 1013904223u) >> 8);
    const Area areas[] = {{5, 3, 7, 9}, {30, 18, 7, 5}, {36, 0, 1, 23}, {0, 22, 37, 1}, {1, 1, 1, 1}, {0, 0, w, h}};
    for (const Area& a : areas) {
        SCOPED_TRACE(testing::Message() << a.x << "," << a.y << " " << a.width << "x" << a.height);
        std::vector<uint32_t> after = before;
        for (int y = a.y; y < a.y + a.height; ++y)
            for (int x = a.x; x < a.x + a.width; ++x) after[size_t(y) * w + x] ^= 0x00FFFFFFu;
        const auto* was = reinterpret_cast<const uint8_t*>(before.data());
        const auto* now = reinterpret_cast<const uint8_t*>(after.data());
        Planes updated(w, h), whole(w, h);
        ToYuv420(was, w * 4, w, h, {0, 0, w, h}, updated.out());
        ToYuv420(now, w * 4, w, h, a, updated.out());
        ToYuv420(now, w * 4, w, h, {0, 0, w, h}, whole.out());
        EXPECT_TRUE(updated == whole);
        EXPECT_EQ(whole.y.back(), whole.y[size_t(h) * whole.width - 2]) << "the padding repeats the last pixel";
    }
}

}  // namespace
}  // namespace varno::record
