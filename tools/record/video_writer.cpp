// SPDX-License-Identifier: GPL-3.0-or-later
// The writer's steps for every format: each frame is compared with the one
// before, tile by tile, and only what changed goes to the encoding thread,
// which converts it for MP4 and WebM and hands it to the encoder.
#include "tools/record/video_writer.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

#include "tools/record/ffmpeg_log.h"
#include "tools/record/writer_state.h"
#include "tools/record/yuv.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace varno::record {

namespace {

// Tiles in which the picture is compared with the previous one: even sides,
// so no 2x2 block of the colour conversion straddles two of them.
constexpr int kTileWidth = 64, kTileHeight = 16;

}  // namespace

int FreshFrame(AVFrame* frame, AVPixelFormat format, int width, int height,
               const std::array<uint32_t, kPaletteSize>& palette) {
    av_frame_unref(frame);
    frame->format = format;
    frame->width = width;
    frame->height = height;
    const int ret = av_frame_get_buffer(frame, 0);
    if (ret < 0) return ret;
    for (AVBufferRef* buf : frame->buf)
        if (buf) std::memset(buf->data, 0, buf->size);
    if (format == AV_PIX_FMT_PAL8) std::memcpy(frame->data[1], palette.data(), sizeof palette);
    return 0;
}

std::optional<Container> ContainerFor(std::string_view path) {
    const auto slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    std::string ext(name.substr(dot + 1));
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (ext == "mp4") return Container::Mp4;
    if (ext == "webm") return Container::WebM;
    if (ext == "gif") return Container::Gif;
    return std::nullopt;
}

VideoWriter::State::~State() {
    encoder.reset();  // before what it encodes with goes
    av_frame_free(&frame);
    avcodec_free_context(&enc);
    // muxer closes the file, then temp removes it if unfinished
}

VideoWriter::VideoWriter() { KeepFfmpegLog(); }

VideoWriter::~VideoWriter() = default;

bool VideoWriter::fail(const std::string& message) {
    error_ = message;
    s_.reset();  // closes everything and removes the temporary file
    return false;
}

Container VideoWriter::container() const { return s_ ? s_->container : Container::Mp4; }
int VideoWriter::codedWidth() const { return s_ ? s_->codedWidth : 0; }
int VideoWriter::codedHeight() const { return s_ ? s_->codedHeight : 0; }

bool VideoWriter::open(const std::string& path, int width, int height, int fps, const GifColours& colours) {
    s_.reset();
    error_.clear();
    frames_ = 0;
    TakeLog();
    const auto container = ContainerFor(path);
    if (!container) return fail("'" + path + "': unknown extension (use .mp4, .webm or .gif)");
    if (width < 1 || height < 1 || width > 16384 || height > 16384)
        return fail("bad picture size " + std::to_string(width) + "x" + std::to_string(height));
    if (fps < 1 || fps > 240) return fail("bad frame rate " + std::to_string(fps));
    const bool gif = *container == Container::Gif;

    auto s = std::make_unique<State>();
    s->container = *container;
    s->width = width;
    s->height = height;
    std::string message;
    if (gif) {
        message = s->choosePalette(colours);
        if (!message.empty()) return fail(message);
    }
    if (!s->temp.create(path, &message)) return fail(message);
    s_ = std::move(s);
    State& st = *s_;

    message = st.muxer.create(st.container, st.temp);
    if (!message.empty()) return fail(message);

    // 4:2:0 wants even sides (H.264 insists). Odd sides also made the colour
    // conversion's output depend on memory it had not written.
    st.codedWidth = gif ? width : (width + 1) & ~1;
    st.codedHeight = gif ? height : (height + 1) & ~1;
    st.fps = fps;
    message = gif ? st.openGif() : st.openDirect();
    const auto describe = [&st](AVCodecParameters* par) {
        return st.direct ? st.direct->describe(par) : st.describeGif(par);
    };
    if (message.empty()) message = st.muxer.addStream(fps, describe);
    if (message.empty()) message = st.start();
    if (!message.empty()) return fail(message);
    return true;
}

std::string VideoWriter::State::openDirect() {
    const char* name = container == Container::Mp4 ? "H.264" : "VP9";
    std::string message;
    direct = container == Container::Mp4 ? OpenH264(codedWidth, codedHeight, fps, &message)
                                         : OpenVp9(codedWidth, codedHeight, fps, &message);
    if (!direct) return std::string("cannot start the ") + name + " encoder: " + message;
    return {};
}

std::string VideoWriter::State::start() {
    if (std::string failed = muxer.writeHeader(); !failed.empty()) return failed;
    frame = av_frame_alloc();
    if (!frame) return "out of memory";
    const bool gif = container == Container::Gif;
    const int ret = FreshFrame(frame, gif ? AV_PIX_FMT_PAL8 : AV_PIX_FMT_YUV420P, codedWidth, codedHeight, palette);
    if (ret < 0) return "out of memory for a frame: " + AvError(ret);
    previous.resize(size_t(width) * height);
    if (!gif) picture.resize(size_t(width) * height);
    changedTiles.resize(size_t(width + kTileWidth - 1) / kTileWidth);
    if (direct) unchanged.resize(size_t((codedWidth + 15) / 16) * ((codedHeight + 15) / 16));
    return {};
}

bool VideoWriter::addFrame(const uint8_t* pixels, int stride) {
    if (!s_) return fail(error_.empty() ? "the video is not open" : error_);
    State& st = *s_;
    if (!st.encoder) st.encoder = std::make_unique<EncodeThread>([&st](const Change& c) { return st.encode(c); });
    Change change = st.encoder->take();
    // Keeps one changed area, to compare with next time and to convert. GIF's
    // palette mapping is done here: the encoding thread, with the encoder's
    // share, is the one that sets the pace.
    const bool gif = st.container == Container::Gif;
    const auto keep = [&](Area a) {
        change.areas.push_back(a);
        for (int y = a.y; y < a.y + a.height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(pixels + ptrdiff_t(y) * stride) + a.x;
            std::memcpy(&st.previous[size_t(y) * st.width + a.x], row, size_t(a.width) * 4);
            if (gif) {
                st.mapRow(row, a.width, &change);
            } else {
                change.pixels.insert(change.pixels.end(), row, row + a.width);
            }
        }
    };
    // Row by row against the previous picture; the changed tiles of each
    // band of rows, in runs.
    const bool all = !st.haveFrame;
    const int tiles = static_cast<int>(st.changedTiles.size());
    for (int top = 0; top < st.height; top += kTileHeight) {
        const int rows = std::min(kTileHeight, st.height - top);
        std::fill(st.changedTiles.begin(), st.changedTiles.end(), all);
        for (int y = top; y < top + rows && !all; ++y) {
            const uint8_t* now = pixels + ptrdiff_t(y) * stride;
            const uint32_t* then = &st.previous[size_t(y) * st.width];
            if (std::memcmp(now, then, size_t(st.width) * 4) == 0) continue;
            for (int t = 0; t < tiles; ++t) {
                if (st.changedTiles[t]) continue;
                const int x = t * kTileWidth, w = std::min(kTileWidth, st.width - x);
                st.changedTiles[t] = std::memcmp(now + x * 4, then + x, size_t(w) * 4) != 0;
            }
        }
        for (int t = 0; t < tiles;) {
            if (!st.changedTiles[t]) {
                ++t;
                continue;
            }
            const int first = t;
            while (t < tiles && st.changedTiles[t]) ++t;
            const int x = first * kTileWidth;
            keep({x, top, std::min(t * kTileWidth, st.width) - x, rows});
        }
    }
    st.haveFrame = true;
    std::string message;
    if (!st.encoder->put(std::move(change), &message)) return fail(message);
    ++frames_;
    return true;
}

bool VideoWriter::repeatLast() {
    if (!s_) return fail(error_.empty() ? "the video is not open" : error_);
    State& st = *s_;
    if (!st.haveFrame) return fail("no frame to repeat yet");
    std::string message;
    if (!st.encoder->put(st.encoder->take(), &message)) return fail(message);
    ++frames_;
    return true;
}

std::string VideoWriter::State::encode(const Change& change) {
    if (!direct) return encodeGif(change);
    AVFrame* f = frame;
    const Yuv420 yuv{{f->data[0], f->data[1], f->data[2]}, {f->linesize[0], f->linesize[1], f->linesize[2]}};
    const uint32_t* from = change.pixels.data();
    for (const Area& a : change.areas) {
        for (int y = a.y; y < a.y + a.height; ++y, from += a.width)
            std::memcpy(&picture[size_t(y) * width + a.x], from, size_t(a.width) * 4);
        ToYuv420(reinterpret_cast<const uint8_t*>(picture.data()), width * 4, width, height, a, yuv);
    }
    // A block stands still unless an area reaches into it. The padding of an
    // odd side lies in the block of the last column or row.
    std::fill(unchanged.begin(), unchanged.end(), 1);
    const int across = (codedWidth + 15) / 16;
    for (const Area& a : change.areas)
        for (int by = a.y / 16; by <= (a.y + a.height - 1) / 16; ++by)
            std::fill_n(&unchanged[size_t(by) * across + a.x / 16], (a.x + a.width - 1) / 16 - a.x / 16 + 1, 0);
    const PictureEncoder::Picture planes{{f->data[0], f->data[1], f->data[2]},
                                         {f->linesize[0], f->linesize[1], f->linesize[2]}};
    const bool first = nextPts == 0;
    return direct->encode(planes, nextPts++, first ? nullptr : unchanged.data(),
                          [this](const EncodedFrame& e) { return muxer.write(e); });
}

bool VideoWriter::finish() {
    if (!s_) return fail(error_.empty() ? "the video is not open" : error_);
    State& st = *s_;
    if (!st.haveFrame) return fail("no frames to write");
    std::string message;
    if (!st.encoder->stop(&message)) return fail(message);
    message = st.direct ? st.direct->flush([&st](const EncodedFrame& e) { return st.muxer.write(e); }) : st.flushGif();
    if (!message.empty()) return fail("encoding the last frames failed: " + message);
    message = st.muxer.finish();
    if (!message.empty()) return fail(message);
    if (!st.temp.commit(&message)) return fail(message);
    s_.reset();
    return true;
}

}  // namespace varno::record
