// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/record/palette.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace varno::record {

namespace {

// Chooses the 256 colours of a GIF and maps pixels to them. BuildPalette adds colours in order of
// importance through Builder, which drops duplicates and stops before the transparent entry, so
// earlier groups win the room. PaletteMapper copies the finished palette and answers each colour
// by a nearest-entry search whose result it caches; mapRow adds a shortcut for runs of equal
// pixels.
constexpr uint32_t kOpaque = 0xFF000000u;

int R(uint32_t c) { return (c >> 16) & 0xFF; }
int G(uint32_t c) { return (c >> 8) & 0xFF; }
int B(uint32_t c) { return c & 0xFF; }
uint32_t Rgb(int r, int g, int b) { return (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b); }

// Weighted like the eye: green counts most, blue least.
int Distance(uint32_t a, uint32_t b) {
    const int dr = R(a) - R(b), dg = G(a) - G(b), db = B(a) - B(b);
    // At most 9 * 255 * 255 = 585225, so an int is enough.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// Appends distinct colours to *out, which it does not own. It holds at most 255, indices 0 to 254;
// further colours are dropped silently, so callers may add more than fit.
class Builder {
public:
    explicit Builder(std::array<uint32_t, kPaletteSize>* out) : out_(out) {}
    bool full() const { return used_ >= kTransparentIndex; }
    void add(uint32_t rgb) {
        rgb &= 0xFFFFFF;
        if (full()) return;
        for (int i = 0; i < used_; ++i)
            if (((*out_)[i] & 0xFFFFFF) == rgb) return;
        (*out_)[used_++] = kOpaque | rgb;
    }
    int used() const { return used_; }

private:
    std::array<uint32_t, kPaletteSize>* out_;
    int used_ = 0;
};

// Goes num/den of the way from a to b, each channel rounded to nearest: from 0 to 255 at 8/16
// gives (2040 + 8) / 16 = 128.
uint32_t Mix(uint32_t a, uint32_t b, int num, int den) {
    auto mix = [&](int x, int y) { return (x * (den - num) + y * num + den / 2) / den; };
    return Rgb(mix(R(a), R(b)), mix(G(a), G(b)), mix(B(a), B(b)));
}

}  // namespace

bool BuildPalette(const GifColours& colours, std::array<uint32_t, kPaletteSize>* palette, std::string* error) {
    if (colours.keys.size() > kMaxKeys) {
        *error = "too many key colours for the GIF palette (" + std::to_string(colours.keys.size()) + ", at most " +
                 std::to_string(kMaxKeys) + ")";
        return false;
    }
    palette->fill(kOpaque);
    Builder b(palette);
    // Keys go first: at most 64 of them always fit in the 255 places, which is what makes their
    // mapping exact.
    for (uint32_t key : colours.keys) b.add(key);
    // Antialiased glyph edges lie between ink and paper: fifteen steps each.
    for (const Blend& blend : colours.blends)
        for (int step = 1; step < 16 && !b.full(); ++step) b.add(Mix(blend.paper, blend.ink, step, 16));
    // Whatever else shows up: greys, then a cube of 5 levels per channel,
    // then, if room is left, a finer grey ramp.
    for (int v = 0; v <= 255; v += 17) b.add(Rgb(v, v, v));
    static constexpr int kLevels[] = {0, 64, 128, 192, 255};
    for (int r : kLevels)
        for (int g : kLevels)
            for (int bl : kLevels) b.add(Rgb(r, g, bl));
    // Falls between the first greys: 8, 25, 42 and so on up to 246.
    for (int v = 8; v <= 255 && !b.full(); v += 17) b.add(Rgb(v, v, v));
    for (int r : {32, 96, 160, 224})
        for (int g : {32, 96, 160, 224})
            for (int bl : {32, 96, 160, 224}) b.add(Rgb(r, g, bl));
    // Fullness is tested only per red level; add ignores what no longer fits.
    for (int r = 0; r <= 255 && !b.full(); r += 51)
        for (int g = 0; g <= 255; g += 51)
            for (int bl = 0; bl <= 255; bl += 51) b.add(Rgb(r, g, bl));
    // Unfilled entries repeat the first colour; the last one is transparent.
    for (int i = b.used(); i < kTransparentIndex; ++i) (*palette)[i] = (*palette)[0];
    (*palette)[kTransparentIndex] = 0x00000000u;
    return true;
}

void PaletteMapper::Free::operator()(uint16_t* p) const { std::free(p); }

PaletteMapper::PaletteMapper(const std::array<uint32_t, kPaletteSize>& palette)
    : palette_(palette), cache_(static_cast<uint16_t*>(std::calloc(size_t(1) << 24, sizeof(uint16_t)))) {
    // The table takes 32 MiB of address space, and calloc reports failure by null rather than by
    // throwing.
    if (!cache_) throw std::bad_alloc();
}

PaletteMapper::~PaletteMapper() = default;

uint8_t PaletteMapper::search(uint32_t rgb) const {
    int best = 0, bestDistance = Distance(rgb, palette_[0]);
    // Stops short of the transparent entry, so no pixel is mapped to it, and ends early on an
    // exact match. On a tie the lower index stays.
    for (int i = 1; i < kTransparentIndex && bestDistance > 0; ++i) {
        const int d = Distance(rgb, palette_[i]);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return uint8_t(best);
}

uint8_t PaletteMapper::index(uint32_t rgb) {
    // Without the mask, alpha bits would index past the table's 2^24 entries.
    rgb &= 0xFFFFFF;
    uint16_t& slot = cache_.get()[rgb];
    // Stored one higher, so that entry 0 is kept as 1 and not taken for "not looked up".
    if (slot == 0) slot = uint16_t(search(rgb) + 1);
    return uint8_t(slot - 1);
}

void PaletteMapper::mapRow(const uint8_t* argb32, uint8_t* out, int width) {
    // Runs of one colour are the rule on this window: skip the table for them.
    uint32_t last = 0xFFFFFFFFu;
    // The starting value of last has its top byte set and so equals no masked pixel: the first
    // pixel always sets lastIndex.
    uint8_t lastIndex = 0;
    for (int x = 0; x < width; ++x, argb32 += 4) {
        uint32_t pixel;
        std::memcpy(&pixel, argb32, 4);
        const uint32_t rgb = pixel & 0xFFFFFF;
        if (rgb != last) {
            last = rgb;
            lastIndex = index(rgb);
        }
        out[x] = lastIndex;
    }
}

}  // namespace varno::record
