// SPDX-License-Identifier: GPL-3.0-or-later
// Encodes the recorder's frames into MP4 (H.264, libx264), WebM (VP9,
// libvpx) or GIF (FFmpeg's encoder), chosen by the file's extension; FFmpeg
// writes the containers. The same frames give the same bytes: no time
// stamps of the wall clock, no encoder version strings beyond the codec's
// own, fixed thread counts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tools/record/palette.h"

namespace varno::record {

enum class Container { Mp4, WebM, Gif };

// By the extension, case-insensitively; nullopt for any other.
std::optional<Container> ContainerFor(std::string_view path);

class VideoWriter {
public:
    VideoWriter();
    ~VideoWriter();  // without finish() the temporary file is removed
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;

    // Starts a file of frames of width x height at fps frames per second.
    // For GIF, `colours` names the colours that must come out exactly; the
    // other formats ignore it. MP4 and WebM pad an odd width or height to even
    // by repeating the last column or row. All calls return false on failure,
    // with a one-line message in error().
    bool open(const std::string& path, int width, int height, int fps, const GifColours& colours = {});

    // One frame: `pixels` holds height rows of width 32-bit pixels 0xAARRGGBB
    // in the machine's byte order (QImage::Format_ARGB32 / RGB32; bytes B, G,
    // R, A on x86), rows `stride` bytes apart. Alpha is ignored. Only what
    // differs from the previous frame is converted again. What changed is
    // copied before the call returns; converting and encoding go on in a
    // thread of their own, so a failure there is reported by a later call.
    bool addFrame(const uint8_t* pixels, int stride);

    // The previous frame once more, without converting it again.
    bool repeatLast();

    // Drains the encoder, writes the trailer, and renames the file into place.
    bool finish();

    const std::string& error() const { return error_; }
    int64_t frames() const { return frames_; }  // so far, repeats included
    Container container() const;
    // The size of the encoded picture while open (MP4 and WebM: even).
    int codedWidth() const;
    int codedHeight() const;

private:
    struct State;  // writer_state.h
    bool fail(const std::string& message);

    std::unique_ptr<State> s_;
    std::string error_;
    int64_t frames_ = 0;
};

}  // namespace varno::record
