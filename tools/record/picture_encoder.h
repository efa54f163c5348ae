// SPDX-License-Identifier: GPL-3.0-or-later
// H.264 and VP9 driven through their own libraries rather than FFmpeg's
// wrappers, so that each frame can say which 16 x 16 blocks did not change:
// the encoders then skip those blocks instead of searching them again. In a
// recording of the window most of each frame stands still. FFmpeg still
// writes the container.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct AVCodecParameters;

namespace varno::record {

// One compressed frame, valid only during the call that hands it over.
struct EncodedFrame {
    const uint8_t* data = nullptr;
    size_t size = 0;
    int64_t pts = 0, dts = 0;  // in frames
    bool key = false;
};

class PictureEncoder {
public:
    // "" or what failed; the encoder stops at the first failure.
    using Sink = std::function<std::string(const EncodedFrame&)>;

    // 4:2:0 planes Y, U, V of the size given at the start (even sides).
    struct Picture {
        const uint8_t* planes[3];
        int strides[3];
    };

    virtual ~PictureEncoder() = default;

    // Describes the stream for the muxer (codec, size, colours, and the
    // headers it keeps at the start of the file). Call before the first frame.
    virtual std::string describe(AVCodecParameters* par) const = 0;

    // Encodes frame number `pts`. `unchanged` holds one byte per 16 x 16
    // block, row after row ((width + 15) / 16 per row), nonzero where the
    // block equals the previous frame's; null when any of it may have
    // changed. The encoder copies what it keeps before it returns.
    virtual std::string encode(const Picture& picture, int64_t pts, const uint8_t* unchanged, const Sink& sink) = 0;

    // Hands over the frames still held back.
    virtual std::string flush(const Sink& sink) = 0;
};

// What the two streams share for the muxer: size, 4:2:0, BT.709 in studio
// range, square pixels, colour sampled at each 2x2 block's centre.
void DescribePicture(AVCodecParameters* par, int width, int height);

// Both return null with the reason in *error. width and height even.
std::unique_ptr<PictureEncoder> OpenH264(int width, int height, int fps, std::string* error);
std::unique_ptr<PictureEncoder> OpenVp9(int width, int height, int fps, std::string* error);

}  // namespace varno::record
