// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers: synthetic window-like frames, and decoding a written file
// back to 32-bit pixels with libavformat and libavcodec.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace varno::record::test {

inline constexpr uint32_t kFace = 0xF0F0F0, kRed = 0xFF0000, kYellow = 0xFFFF00, kBlack = 0x000000, kWhite = 0xFFFFFF,
                          kHighlight = 0x308CC6;

// 0xAARRGGBB pixels, width * height of them.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x] & 0xFFFFFF; }
    const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(pixels.data()); }
    int stride() const { return width * 4; }
};

// A face-grey window with red bars, a yellow bar that walks right with the
// frame number, a white panel with a black line, a highlighted strip. Only
// the given key colours are used.
Picture Scene(int width, int height, int frame);

struct Decoded {
    int width = 0, height = 0;
    int frames = 0;
    std::vector<double> times;  // when each frame shows, in seconds
    Picture first, last;
    bool keepAll = false;      // set before reading to fill `all`
    std::vector<Picture> all;  // every frame, when asked for
};

// Empty string on success, else what went wrong.
std::string ReadBack(const std::filesystem::path& file, Decoded* out);

// Largest difference of any channel between two colours.
int ChannelDistance(uint32_t a, uint32_t b);

// A fresh empty directory, removed with everything in it at the end.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    std::vector<std::string> names() const;  // what is in it, hidden files too

private:
    std::filesystem::path path_;
};

}  // namespace varno::record::test
