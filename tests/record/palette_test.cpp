// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/record/palette.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace varno::record {
namespace {

uint32_t Rgb(uint32_t entry) { return entry & 0xFFFFFF; }

int Distance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int s : {0, 8, 16}) d = std::max(d, std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)));
    return d;
}

TEST(Palette, KeysComeFirstAndMapToThemselves) {
    // Near-misses of grey ramp and cube entries must not be pulled onto them.
    const uint32_t keys[] = {0xF0F0F0, 0xFF0000, 0xFFFF00, 0x000000, 0xFFFFFF, 0x308CC6, 0x404041, 0xFE0000};
    const Blend blends[] = {{0x000000, 0xF0F0F0}};
    std::array<uint32_t, kPaletteSize> palette;
    std::string error;
    ASSERT_TRUE(BuildPalette({keys, blends}, &palette, &error)) << error;
    PaletteMapper mapper(palette);
    for (size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_EQ(palette[i], 0xFF000000u | keys[i]);
        EXPECT_EQ(mapper.index(keys[i]), i);
    }
    // Every opaque entry is opaque; the last one is the encoder's transparent one.
    for (int i = 0; i < kTransparentIndex; ++i) EXPECT_EQ(palette[i] >> 24, 0xFFu) << i;
    EXPECT_EQ(palette[kTransparentIndex] >> 24, 0u);
    // And a full palette: distinct colours nearly everywhere.
    std::set<uint32_t> distinct;
    for (int i = 0; i < kTransparentIndex; ++i) distinct.insert(Rgb(palette[i]));
    EXPECT_GT(distinct.size(), 240u);
}

TEST(Palette, OtherColoursFindACloseEntry) {
    const uint32_t keys[] = {0xF0F0F0, 0xFF0000, 0x000000, 0x308CC6, 0xFFFFFF};
    const Blend blends[] = {{0x000000, 0xF0F0F0}, {0xFFFFFF, 0x308CC6}};
    std::array<uint32_t, kPaletteSize> palette;
    std::string error;
    ASSERT_TRUE(BuildPalette({keys, blends}, &palette, &error));
    PaletteMapper mapper(palette);
    struct Row {
        uint32_t colour;
        int within;  // per channel
    };
    const Row rows[] = {
        {0x787878, 10},                  // half-covered black text on the face
        {0x2D2D2D, 10}, {0x98C5E2, 12},  // white text's edge on the highlight
        {0x123456, 40},                  // anything at all: the cube
        {0xC08040, 20},
    };
    for (const Row& r : rows) {
        const uint8_t i = mapper.index(r.colour);
        EXPECT_NE(i, kTransparentIndex);
        EXPECT_LE(Distance(Rgb(palette[i]), r.colour), r.within) << std::hex << r.colour;
    }
    // Rows map pixel by pixel, whatever their alpha byte says.
    const uint32_t row[] = {0xFFF0F0F0, 0x00FF0000, 0xFF787878, 0xFF787878, 0x80308CC6};
    uint8_t out[5];
    mapper.mapRow(reinterpret_cast<const uint8_t*>(row), out, 5);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 1);
    EXPECT_EQ(out[2], mapper.index(0x787878));
    EXPECT_EQ(out[3], out[2]);
    EXPECT_EQ(out[4], 3);
}

TEST(Palette, RefusesTooManyKeys) {
    std::vector<uint32_t> keys;
    for (uint32_t i = 0; i <= kMaxKeys; ++i) keys.push_back(i * 0x010203);
    std::array<uint32_t, kPaletteSize> palette;
    std::string error;
    EXPECT_FALSE(BuildPalette({keys, {}}, &palette, &error));
    EXPECT_EQ(error, "too many key colours for the GIF palette (65, at most 64)");
    keys.pop_back();
    EXPECT_TRUE(BuildPalette({keys, {}}, &palette, &error));
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(Rgb(palette[i]), keys[i]);
}

}  // namespace
}  // namespace varno::record
