// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/record/video_writer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <functional>
#include <vector>

#include "tools/record/encode_thread.h"
#include "tools/record/ffmpeg_log.h"
#include "tools/record/picture_encoder.h"
#include "tools/record/temp_file.h"
#include "tools/record/yuv.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace varno::record {

namespace {

struct Format {
    const char* muxer;
    const char* name;  // for messages
};

Format FormatOf(Container c) {
    switch (c) {
        case Container::Mp4: return {"mp4", "H.264"};
        case Container::WebM: return {"webm", "VP9"};
        case Container::Gif: break;
    }
    return {"gif", "GIF"};
}

// New zeroed buffers for the frame. Encoders read whole blocks, past the
// picture's right and bottom edges into the buffers' padding; left as it came
// from the allocator, that padding would make the output differ from run to run.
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

// Makes GIF's frame writable again while the encoder still holds it (it
// compares with the previous picture), keeping its picture.
int Unshare(AVFrame* frame, const std::array<uint32_t, kPaletteSize>& palette) {
    if (av_frame_is_writable(frame)) return 0;
    AVFrame* held = av_frame_clone(frame);
    if (!held) return AVERROR(ENOMEM);
    int ret = FreshFrame(frame, AV_PIX_FMT_PAL8, frame->width, frame->height, palette);
    // The whole plane, padding included, so that stays as zeroed.
    if (ret >= 0 && frame->linesize[0] != held->linesize[0]) ret = AVERROR_BUG;
    if (ret >= 0) std::memcpy(frame->data[0], held->data[0], size_t(frame->linesize[0]) * frame->height);
    av_frame_free(&held);
    return ret;
}

// Tiles in which the picture is compared with the previous one: even sides,
// so no 2x2 block of the colour conversion straddles two of them.
constexpr int kTileWidth = 64, kTileHeight = 16;

}  // namespace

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

struct VideoWriter::State {
    Container container = Container::Mp4;
    TempFile temp;
    AVFormatContext* fmt = nullptr;
    AVCodecContext* enc = nullptr;           // FFmpeg's encoder (GIF) ...
    std::unique_ptr<PictureEncoder> direct;  // ... or one driven directly
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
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
    bool headerWritten = false, trailerWritten = false;
    std::unique_ptr<EncodeThread> encoder;  // from the first frame to finish()

    std::string encode(const Change& change);
    std::string write(const EncodedFrame& frame);

    ~State() {
        encoder.reset();  // before what it encodes with goes
        // The GIF muxer frees the packet it holds back only in its trailer;
        // the others clean up without one (and MP4's would rewrite the file).
        if (container == Container::Gif && headerWritten && !trailerWritten) av_write_trailer(fmt);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&enc);
        if (fmt) {
            if (fmt->pb) avio_closep(&fmt->pb);
            avformat_free_context(fmt);
        }
        // temp removes the unfinished file
    }
};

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
    const Format format = FormatOf(*container);

    auto s = std::make_unique<State>();
    s->container = *container;
    s->width = width;
    s->height = height;
    std::string message;
    if (*container == Container::Gif) {
        if (!BuildPalette(colours, &s->palette, &message)) return fail(message);
        s->mapper = std::make_unique<PaletteMapper>(s->palette);
    }
    if (!s->temp.create(path, &message)) return fail(message);
    s_ = std::move(s);
    State& st = *s_;

    // The temporary name ends in ".part", so the muxer is named, not guessed;
    // "file:" keeps a colon in the name from being read as a protocol.
    const std::string url = "file:" + st.temp.path();
    int ret = avformat_alloc_output_context2(&st.fmt, nullptr, format.muxer, url.c_str());
    if (ret < 0 || !st.fmt) return fail(std::string("no ") + format.muxer + " muxer: " + AvError(ret));
    st.fmt->flags |= AVFMT_FLAG_BITEXACT;

    // 4:2:0 wants even sides (H.264 insists). Odd sides also made the colour
    // conversion's output depend on memory it had not written.
    const bool even = *container != Container::Gif;
    st.codedWidth = even ? (width + 1) & ~1 : width;
    st.codedHeight = even ? (height + 1) & ~1 : height;
    st.fps = fps;
    if (*container != Container::Gif) return openDirect(format.name);

    // GIF, through FFmpeg's own encoder.
    const AVCodec* codec = avcodec_find_encoder_by_name("gif");
    if (!codec) return fail("this FFmpeg has no gif encoder");
    st.enc = avcodec_alloc_context3(codec);
    if (!st.enc) return fail("out of memory");
    AVCodecContext* enc = st.enc;
    enc->width = st.codedWidth;
    enc->height = st.codedHeight;
    enc->time_base = AVRational{1, fps};
    enc->framerate = AVRational{fps, 1};
    enc->sample_aspect_ratio = AVRational{1, 1};
    enc->flags |= AV_CODEC_FLAG_BITEXACT;

    // Store only the changed rectangle, unchanged pixels transparent. A
    // misspelt or unknown option would be ignored in silence.
    enc->pix_fmt = AV_PIX_FMT_PAL8;
    if (av_opt_set(enc->priv_data, "gifflags", "+offsetting+transdiff", 0) < 0)
        return fail("the gif encoder does not take the option gifflags");

    ret = avcodec_open2(enc, codec, nullptr);
    if (ret < 0) return fail("cannot start the gif encoder: " + AvError(ret));

    if (!addStream([&](AVCodecParameters* par) {
            const int ret = avcodec_parameters_from_context(par, enc);
            return ret < 0 ? AvError(ret) : std::string();
        }))
        return false;
    return start();
}

bool VideoWriter::openDirect(const char* name) {
    State& st = *s_;
    std::string message;
    st.direct = st.container == Container::Mp4 ? OpenH264(st.codedWidth, st.codedHeight, st.fps, &message)
                                               : OpenVp9(st.codedWidth, st.codedHeight, st.fps, &message);
    if (!st.direct) return fail(std::string("cannot start the ") + name + " encoder: " + message);
    return addStream([&](AVCodecParameters* par) { return st.direct->describe(par); }) && start();
}

bool VideoWriter::addStream(const std::function<std::string(AVCodecParameters*)>& describe) {
    State& st = *s_;
    st.stream = avformat_new_stream(st.fmt, nullptr);
    if (!st.stream) return fail("out of memory");
    st.stream->time_base = AVRational{1, st.fps};
    st.stream->avg_frame_rate = AVRational{st.fps, 1};
    if (const std::string failed = describe(st.stream->codecpar); !failed.empty())
        return fail("cannot set up the stream: " + failed);
    return true;
}

// Opens the file and writes its header; the frame buffer for the first picture.
bool VideoWriter::start() {
    State& st = *s_;
    const std::string url = "file:" + st.temp.path();
    int ret = avio_open(&st.fmt->pb, url.c_str(), AVIO_FLAG_WRITE);
    if (ret < 0) return fail("cannot write '" + st.temp.path() + "': " + AvError(ret));

    AVDictionary* options = nullptr;
    if (st.container == Container::Mp4) av_dict_set(&options, "movflags", "+faststart", 0);
    if (st.container == Container::Gif) av_dict_set(&options, "loop", "0", 0);  // forever
    ret = avformat_write_header(st.fmt, &options);
    av_dict_free(&options);
    if (ret < 0) return fail("cannot write the file header: " + AvError(ret));
    st.headerWritten = true;

    st.frame = av_frame_alloc();
    st.packet = av_packet_alloc();
    if (!st.frame || !st.packet) return fail("out of memory");
    const bool gif = st.container == Container::Gif;
    ret = FreshFrame(st.frame, gif ? AV_PIX_FMT_PAL8 : AV_PIX_FMT_YUV420P, st.codedWidth, st.codedHeight, st.palette);
    if (ret < 0) return fail("out of memory for a frame: " + AvError(ret));
    st.previous.resize(size_t(st.width) * st.height);
    if (!gif) st.picture.resize(size_t(st.width) * st.height);
    st.changedTiles.resize(size_t(st.width + kTileWidth - 1) / kTileWidth);
    if (st.direct) st.unchanged.resize(size_t((st.codedWidth + 15) / 16) * ((st.codedHeight + 15) / 16));
    return true;
}

namespace {

// Hands everything the encoder has ready to the muxer.
int Drain(AVCodecContext* enc, AVFormatContext* fmt, AVStream* stream, AVPacket* packet) {
    for (;;) {
        int ret = avcodec_receive_packet(enc, packet);
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF) return 0;
        if (ret < 0) return ret;
        av_packet_rescale_ts(packet, enc->time_base, stream->time_base);
        packet->stream_index = stream->index;
        ret = av_interleaved_write_frame(fmt, packet);  // takes the packet's data
        if (ret < 0) return ret;
    }
}

}  // namespace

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
                change.indices.resize(change.indices.size() + size_t(a.width));
                st.mapper->mapRow(reinterpret_cast<const uint8_t*>(row), &*(change.indices.end() - a.width), a.width);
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

// On the encoding thread: converts what changed and encodes the frame.
std::string VideoWriter::State::encode(const Change& change) {
    // The direct encoders copy the picture; FFmpeg's GIF encoder holds on to it.
    int ret = direct ? 0 : Unshare(frame, palette);
    if (ret < 0) return "out of memory for a frame: " + AvError(ret);
    AVFrame* f = frame;
    if (container == Container::Gif) {
        const uint8_t* from = change.indices.data();
        for (const Area& a : change.areas)
            for (int y = a.y; y < a.y + a.height; ++y, from += a.width)
                std::memcpy(f->data[0] + ptrdiff_t(y) * f->linesize[0] + a.x, from, size_t(a.width));
    } else {
        const Yuv420 yuv{{f->data[0], f->data[1], f->data[2]}, {f->linesize[0], f->linesize[1], f->linesize[2]}};
        const uint32_t* from = change.pixels.data();
        for (const Area& a : change.areas) {
            for (int y = a.y; y < a.y + a.height; ++y, from += a.width)
                std::memcpy(&picture[size_t(y) * width + a.x], from, size_t(a.width) * 4);
            ToYuv420(reinterpret_cast<const uint8_t*>(picture.data()), width * 4, width, height, a, yuv);
        }
    }
    if (direct) {
        // A block stands still unless an area reaches into it. The padding
        // of an odd side lies in the block of the last column or row.
        std::fill(unchanged.begin(), unchanged.end(), 1);
        const int across = (codedWidth + 15) / 16;
        for (const Area& a : change.areas)
            for (int by = a.y / 16; by <= (a.y + a.height - 1) / 16; ++by)
                std::fill_n(&unchanged[size_t(by) * across + a.x / 16], (a.x + a.width - 1) / 16 - a.x / 16 + 1, 0);
        const PictureEncoder::Picture picture{{f->data[0], f->data[1], f->data[2]},
                                              {f->linesize[0], f->linesize[1], f->linesize[2]}};
        const bool first = nextPts == 0;
        return direct->encode(picture, nextPts++, first ? nullptr : unchanged.data(),
                              [this](const EncodedFrame& e) { return write(e); });
    }
    f->pts = nextPts++;
    ret = avcodec_send_frame(enc, f);
    if (ret >= 0) ret = Drain(enc, fmt, stream, packet);
    if (ret < 0) return "encoding frame " + std::to_string(nextPts) + " failed: " + AvError(ret);
    return {};
}

// Hands a frame of a direct encoder to the muxer.
std::string VideoWriter::State::write(const EncodedFrame& e) {
    av_packet_unref(packet);
    int ret = av_new_packet(packet, int(e.size));
    if (ret >= 0) {
        std::memcpy(packet->data, e.data, e.size);
        packet->pts = e.pts;
        packet->dts = e.dts;
        packet->duration = 1;
        if (e.key) packet->flags |= AV_PKT_FLAG_KEY;
        packet->stream_index = stream->index;
        av_packet_rescale_ts(packet, AVRational{1, fps}, stream->time_base);
        ret = av_interleaved_write_frame(fmt, packet);
    }
    return ret < 0 ? "writing frame " + std::to_string(e.pts + 1) + " failed: " + AvError(ret) : std::string();
}

bool VideoWriter::finish() {
    if (!s_) return fail(error_.empty() ? "the video is not open" : error_);
    State& st = *s_;
    if (!st.haveFrame) return fail("no frames to write");
    std::string message;
    if (!st.encoder->stop(&message)) return fail(message);
    if (st.direct) {
        message = st.direct->flush([&st](const EncodedFrame& e) { return st.write(e); });
        if (!message.empty()) return fail("encoding the last frames failed: " + message);
    } else {
        int ret = avcodec_send_frame(st.enc, nullptr);
        if (ret >= 0) ret = Drain(st.enc, st.fmt, st.stream, st.packet);
        if (ret < 0) return fail("encoding the last frames failed: " + AvError(ret));
    }
    int ret = av_write_trailer(st.fmt);
    st.trailerWritten = true;
    if (ret < 0) return fail("writing the end of the file failed: " + AvError(ret));
    ret = st.fmt->pb->error;
    const int closed = avio_closep(&st.fmt->pb);
    if (ret >= 0) ret = closed;
    if (ret < 0) return fail("writing '" + st.temp.target() + "' failed: " + AvError(ret));
    if (!st.temp.commit(&message)) return fail(message);
    s_.reset();
    return true;
}

}  // namespace varno::record
