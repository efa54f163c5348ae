// SPDX-License-Identifier: GPL-3.0-or-later
// The GIF palette: the window's own colours exactly, and for everything else
// (antialiased text, the highlight's edges) the nearest of a set of blends,
// greys and a colour cube.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace varno::record {

// Colours are 0xRRGGBB.
struct Blend {
    uint32_t ink;    // e.g. the text colour
    uint32_t paper;  // the background it is drawn on
};

struct GifColours {
    std::span<const uint32_t> keys;  // mapped exactly
    std::span<const Blend> blends;   // antialiasing steps between ink and paper
};

inline constexpr int kPaletteSize = 256;
// The last entry stays unused by the picture: the encoder marks unchanged
// pixels with it.
inline constexpr int kTransparentIndex = kPaletteSize - 1;
inline constexpr int kMaxKeys = 64;

// Entries are 0xAARRGGBB as FFmpeg's PAL8 frames want them. Fails (message in
// *error) when there are more than kMaxKeys keys.
bool BuildPalette(const GifColours& colours, std::array<uint32_t, kPaletteSize>* palette, std::string* error);

// Maps pixels to their nearest palette entry, remembering every answer.
class PaletteMapper {
public:
    explicit PaletteMapper(const std::array<uint32_t, kPaletteSize>& palette);
    ~PaletteMapper();
    PaletteMapper(const PaletteMapper&) = delete;
    PaletteMapper& operator=(const PaletteMapper&) = delete;

    uint8_t index(uint32_t rgb);
    // One row of 32-bit pixels 0xAARRGGBB in the machine's byte order
    // (QImage's ARGB32 and RGB32); alpha is ignored.
    void mapRow(const uint8_t* argb32, uint8_t* out, int width);

private:
    uint8_t search(uint32_t rgb) const;

    std::array<uint32_t, kPaletteSize> palette_;
    // 2^24 entries, 0 = not looked up yet, else index + 1. Allocated zeroed
    // by the system, so only the pages of colours actually seen use memory.
    struct Free {
        void operator()(uint16_t* p) const;
    };
    std::unique_ptr<uint16_t, Free> cache_;
};

}  // namespace varno::record
