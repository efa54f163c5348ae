// SPDX-License-Identifier: GPL-3.0-or-later
// What the writer's own files share: the state of the file being written,
// whose steps video_writer.cpp takes for every format and gif_frames.cpp for
// GIF alone. Not for the writer's callers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/record/encode_thread.h"
#include "tools/record/muxer.h"
#include "tools/record/palette.h"
#include "tools/record/picture_encoder.h"
#include "tools/record/temp_file.h"
#include "tools/record/video_writer.h"

extern "C" {
#include <libavutil/frame.h>
}

struct AVCodecContext;

namespace varno::record {

struct VideoWriter::State {
    Container container = Container::Mp4;
    TempFile temp;
    Muxer muxer;                             // after temp: closes the file before it is removed
    AVCodecContext* enc = nullptr;           // FFmpeg's encoder (GIF) ...
    std::unique_ptr<PictureEncoder> direct;  // ... or one driven directly
    AVFrame* frame = nullptr;
    std::array<uint32_t, kPaletteSize> palette{};
    std::unique_ptr<PaletteMapper> mapper;
    // The last picture handed in, as handed in: only what differs from it is
    // converted again. The caller's copy, to compare with; the encoding
    // thread's, to convert from (not for GIF, mapped by the caller).
    std::vector<uint32_t> previous, picture;
    std::vector<char> changedTiles;  // one row of tiles
    int width = 0, height = 0;       // as handed in
    int codedWidth = 0, codedHeight = 0;
    int fps = 0;
    std::vector<uint8_t> unchanged;  // per 16 x 16 block, for the direct encoders
    int64_t nextPts = 0;
    bool haveFrame = false;
    std::unique_ptr<EncodeThread> encoder;  // from the first frame to finish()

    // Every call returning a string returns "" or what failed.
    std::string openDirect();
    // Opens the file; the frame buffer for the first picture.
    std::string start();
    // On the encoding thread: converts what changed and encodes the frame.
    std::string encode(const Change& change);

    // GIF's side (gif_frames.cpp). The palette comes before the file.
    std::string choosePalette(const GifColours& colours);
    std::string openGif();
    std::string describeGif(AVCodecParameters* par) const;
    // One row of the caller's pixels into the frame's palette indices.
    void mapRow(const uint32_t* row, int width, Change* change);
    std::string encodeGif(const Change& change);
    std::string flushGif();

    ~State();
};

// New zeroed buffers for the frame. Encoders read whole blocks, past the
// picture's right and bottom edges into the buffers' padding; left as it came
// from the allocator, that padding would make the output differ from run to run.
int FreshFrame(AVFrame* frame, AVPixelFormat format, int width, int height,
               const std::array<uint32_t, kPaletteSize>& palette);

}  // namespace varno::record
