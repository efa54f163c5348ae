// SPDX-License-Identifier: GPL-3.0-or-later
// libavformat writing the file around its one video stream: MP4, WebM or
// GIF, bit-exact, so the same packets give the same bytes.
#pragma once

#include <functional>
#include <string>

#include "tools/record/picture_encoder.h"
#include "tools/record/temp_file.h"
#include "tools/record/video_writer.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVPacket;
struct AVStream;

namespace varno::record {

// The calls returning a string return "" or a one-line message of what failed.
class Muxer {
public:
    Muxer() = default;
    ~Muxer();  // closes an unfinished file, which its owner then removes
    Muxer(const Muxer&) = delete;
    Muxer& operator=(const Muxer&) = delete;

    // Sets up the container for `file`, which must outlive the muxer.
    std::string create(Container container, const TempFile& file);
    // The stream, at fps frames per second; `describe` fills in its codec.
    std::string addStream(int fps, const std::function<std::string(AVCodecParameters*)>& describe);
    // Opens the file and writes its header.
    std::string writeHeader();

    // A frame of a direct encoder.
    std::string write(const EncodedFrame& e);
    // Everything FFmpeg's encoder has ready; FFmpeg's error code.
    int drain(AVCodecContext* enc);

    // Writes the trailer and closes the file.
    std::string finish();

private:
    Container container_ = Container::Mp4;
    const TempFile* file_ = nullptr;
    AVFormatContext* fmt_ = nullptr;
    AVStream* stream_ = nullptr;
    AVPacket* packet_ = nullptr;
    int fps_ = 0;
    bool headerWritten_ = false, trailerWritten_ = false;
};

}  // namespace varno::record
