// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "read_back.h"
#include "tools/record/picture_encoder.h"
#include "tools/record/yuv.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace varno::record {
namespace {

using test::Picture;

// Each encoder, with the container the recorder puts it in.
struct Codec {
    const char* name;
    std::unique_ptr<PictureEncoder> (*open)(int width, int height, int fps, std::string* error);
    const char* muxer;
    int profile;  // as the file must say, or FF_PROFILE_UNKNOWN: any
};
void PrintTo(const Codec& c, std::ostream* out) { *out << c.name; }
const Codec kCodecs[] = {{"H264", OpenH264, "mp4", FF_PROFILE_UNKNOWN}, {"Vp9", OpenVp9, "webm", FF_PROFILE_VP9_0}};

// A 4:2:0 picture with planes of its own.
struct Yuv {
    int width = 0, height = 0;
    std::vector<uint8_t> planes[3];
    int stride(int i) const { return i ? width / 2 : width; }
    int rows(int i) const { return i ? height / 2 : height; }
    uint8_t at(int i, int x, int y) const { return planes[i][size_t(y) * stride(i) + x]; }
    PictureEncoder::Picture view() const {
        return {{planes[0].data(), planes[1].data(), planes[2].data()}, {stride(0), stride(1), stride(2)}};
    }
    bool operator==(const Yuv&) const = default;
};

// The window-like scene with a black box over it that moves by a step that
// is no multiple of the 16-pixel blocks, so it keeps crossing their borders.
Picture Source(int width, int height, int frame) {
    Picture p = test::Scene(width, height, frame);
    const int x0 = (20 + 11 * frame) % (width - 40), y0 = (30 + 5 * frame) % (height - 30);
    for (int y = y0; y < y0 + 22; ++y)
        for (int x = x0; x < x0 + 30; ++x) p.pixels[size_t(y) * width + x] = 0xFF000000u | test::kBlack;
    return p;
}

Yuv ToYuv(const Picture& p) {
    Yuv out;
    out.width = p.width;
    out.height = p.height;
    for (int i = 0; i < 3; ++i) out.planes[i].resize(size_t(out.stride(i)) * out.rows(i));
    const Yuv420 target{{out.planes[0].data(), out.planes[1].data(), out.planes[2].data()},
                        {out.stride(0), out.stride(1), out.stride(2)}};
    ToYuv420(p.bytes(), p.stride(), p.width, p.height, Area{0, 0, p.width, p.height}, target);
    return out;
}

// One byte per 16 x 16 block, nonzero where `now` equals `before`.
std::vector<uint8_t> StillBlocks(const Yuv& before, const Yuv& now) {
    const int cols = (now.width + 15) / 16, rows = (now.height + 15) / 16;
    std::vector<uint8_t> still(size_t(cols) * rows, 1);
    for (int i = 0; i < 3; ++i) {
        const int size = i ? 8 : 16;
        for (int y = 0; y < now.rows(i); ++y)
            for (int x = 0; x < now.stride(i); ++x)
                if (now.at(i, x, y) != before.at(i, x, y)) still[size_t(y / size) * cols + x / size] = 0;
    }
    return still;
}

struct Packet {
    std::vector<uint8_t> bytes;
    int64_t pts = 0, dts = 0;
    bool key = false;
};

PictureEncoder::Sink Collect(std::vector<Packet>* out) {
    return [out](const EncodedFrame& f) {
        out->push_back({std::vector<uint8_t>(f.data, f.data + f.size), f.pts, f.dts, f.key});
        return std::string();
    };
}

// The compressed frames, and the stream as the encoder describes it.
struct Encoded {
    std::vector<Packet> packets;
    std::shared_ptr<AVCodecParameters> stream{avcodec_parameters_alloc(),
                                              [](AVCodecParameters* p) { avcodec_parameters_free(&p); }};
};

// Encodes the frames, each with its map (an empty map: any block may have
// changed), and flushes.
Encoded Encode(const Codec& codec, const std::vector<Yuv>& frames, const std::vector<std::vector<uint8_t>>& maps,
               int fps) {
    std::string error;
    auto encoder = codec.open(frames[0].width, frames[0].height, fps, &error);
    EXPECT_TRUE(encoder) << error;
    Encoded out;
    if (!encoder) return out;
    EXPECT_EQ(encoder->describe(out.stream.get()), "");
    for (size_t f = 0; f < frames.size(); ++f) {
        const uint8_t* map = maps[f].empty() ? nullptr : maps[f].data();
        EXPECT_EQ(encoder->encode(frames[f].view(), int64_t(f), map, Collect(&out.packets)), "") << "frame " << f;
    }
    EXPECT_EQ(encoder->flush(Collect(&out.packets)), "");
    return out;
}

// Straight through libavcodec's decoder, no container; H.264 takes its
// parameter sets from the stream's description.
std::vector<Yuv> Decode(const Encoded& encoded) {
    std::vector<Yuv> out;
    const AVCodec* codec = avcodec_find_decoder(encoded.stream->codec_id);
    std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> dec(avcodec_alloc_context3(codec),
                                                                   [](AVCodecContext* c) { avcodec_free_context(&c); });
    avcodec_parameters_to_context(dec.get(), encoded.stream.get());
    dec->thread_count = 1;
    if (avcodec_open2(dec.get(), codec, nullptr) < 0) {
        ADD_FAILURE() << "no decoder";
        return out;
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    auto receive = [&] {
        while (avcodec_receive_frame(dec.get(), frame) == 0) {
            EXPECT_EQ(frame->format, AV_PIX_FMT_YUV420P);
            Yuv y;
            y.width = frame->width;
            y.height = frame->height;
            for (int i = 0; i < 3; ++i)
                for (int row = 0; row < y.rows(i); ++row) {
                    const uint8_t* src = frame->data[i] + ptrdiff_t(row) * frame->linesize[i];
                    y.planes[i].insert(y.planes[i].end(), src, src + y.stride(i));
                }
            out.push_back(std::move(y));
            av_frame_unref(frame);
        }
    };
    for (const Packet& p : encoded.packets) {
        av_new_packet(packet, int(p.bytes.size()));
        std::copy(p.bytes.begin(), p.bytes.end(), packet->data);
        EXPECT_GE(avcodec_send_packet(dec.get(), packet), 0) << "frame " << p.pts;
        av_packet_unref(packet);
        receive();
    }
    avcodec_send_packet(dec.get(), nullptr);
    receive();
    av_frame_free(&frame);
    av_packet_free(&packet);
    return out;
}

// Samples of plane i within `radius` of a change of value in `p`.
std::vector<bool> NearEdge(const Yuv& p, int i, int radius) {
    const int w = p.stride(i), h = p.rows(i);
    std::vector<bool> near(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool right = x + 1 < w && p.at(i, x + 1, y) != p.at(i, x, y);
            const bool below = y + 1 < h && p.at(i, x, y + 1) != p.at(i, x, y);
            if (!right && !below) continue;
            for (int dy = std::max(0, y - radius); dy <= std::min(h - 1, y + 1 + radius); ++dy)
                for (int dx = std::max(0, x - radius); dx <= std::min(w - 1, x + 1 + radius); ++dx)
                    near[size_t(dy) * w + dx] = true;
        }
    return near;
}

// Largest difference between the planes, away from the source's edges and
// near them; "" or where the tolerance was exceeded.
std::string Compare(const Yuv& decoded, const Yuv& source, int tolerance, int edgeTolerance) {
    if (decoded.width != source.width || decoded.height != source.height) return "size differs";
    for (int i = 0; i < 3; ++i) {
        const std::vector<bool> near = NearEdge(source, i, i ? 4 : 8);
        for (int y = 0; y < source.rows(i); ++y)
            for (int x = 0; x < source.stride(i); ++x) {
                const int diff = std::abs(decoded.at(i, x, y) - source.at(i, x, y));
                const bool edge = near[size_t(y) * source.stride(i) + x];
                if (diff > (edge ? edgeTolerance : tolerance))
                    return "plane " + std::to_string(i) + " at " + std::to_string(x) + "," + std::to_string(y) +
                           (edge ? " (near an edge)" : "") + ": " + std::to_string(decoded.at(i, x, y)) + " for " +
                           std::to_string(source.at(i, x, y));
            }
    }
    return "";
}

// Sides that are no multiple of 16, so the last row and column of blocks
// reach past the picture.
constexpr int kWidth = 328, kHeight = 232, kFps = 3;  // a key frame every 12 frames

struct Sequence {
    std::vector<Yuv> frames;
    std::vector<std::vector<uint8_t>> maps;
};

// Frames 0 .. count-1, with the true map of still blocks (none for frame 0).
Sequence Window(int count) {
    Sequence s;
    for (int f = 0; f < count; ++f) {
        s.frames.push_back(ToYuv(Source(kWidth, kHeight, f)));
        s.maps.push_back(f ? StillBlocks(s.frames[f - 1], s.frames[f]) : std::vector<uint8_t>());
    }
    return s;
}

class PictureEncoderTest : public ::testing::TestWithParam<Codec> {};

std::string CodecName(const ::testing::TestParamInfo<Codec>& info) { return info.param.name; }

// Every frame decodes close to its source, across a key frame (where libvpx
// drops the map) and with each frame's map of still blocks: a block the map
// wrongly calls still keeps the previous frame's content and fails.
TEST_P(PictureEncoderTest, EveryFrameDecodesCloseToItsSource) {
    const Sequence s = Window(16);
    for (bool withMaps : {true, false}) {
        SCOPED_TRACE(withMaps ? "with maps" : "without maps");
        const Encoded e =
            Encode(GetParam(), s.frames, withMaps ? s.maps : std::vector<std::vector<uint8_t>>(s.frames.size()), kFps);
        ASSERT_EQ(e.packets.size(), s.frames.size());
        for (size_t f = 0; f < e.packets.size(); ++f) {
            EXPECT_EQ(e.packets[f].pts, int64_t(f));
            EXPECT_EQ(e.packets[f].dts, int64_t(f));
            EXPECT_EQ(e.packets[f].key, f % (4 * kFps) == 0) << "frame " << f;
        }
        const std::vector<Yuv> decoded = Decode(e);
        ASSERT_EQ(decoded.size(), s.frames.size());
        for (size_t f = 0; f < decoded.size(); ++f)
            EXPECT_EQ(Compare(decoded[f], s.frames[f], 12, 40), "") << "frame " << f;
    }
}

struct StillCase {
    const char* name;
    int sourceFrame;  // what the last frame shows: the same as before, or moved on
};

void PrintTo(const StillCase& c, std::ostream* out) { *out << c.name; }

class StillFrame : public ::testing::TestWithParam<std::tuple<Codec, StillCase>> {};

// Once the blocks that changed last have been coded a second time, a frame
// whose blocks the map calls all still is a copy of the previous decoded
// picture, to the last sample, and costs next to nothing: whether the
// picture stayed, or (the map overriding it, which shows the encoder takes
// the map) moved on.
TEST_P(StillFrame, CopiesThePreviousPicture) {
    const auto& [codec, still] = GetParam();
    Sequence s = Window(3);
    const std::vector<uint8_t> allStill(s.maps[1].size(), 1);
    s.frames.push_back(s.frames[2]);
    s.maps.push_back(allStill);
    s.frames.push_back(ToYuv(Source(kWidth, kHeight, still.sourceFrame)));
    s.maps.push_back(allStill);
    const Encoded e = Encode(codec, s.frames, s.maps, kFps);
    const std::vector<Yuv> decoded = Decode(e);
    ASSERT_EQ(decoded.size(), 5u);
    EXPECT_EQ(Compare(decoded[3], s.frames[3], 12, 40), "");
    EXPECT_TRUE(decoded[4] == decoded[3]);
    ASSERT_EQ(e.packets.size(), 5u);
    EXPECT_LT(e.packets[4].bytes.size(), 64u);
    EXPECT_FALSE(e.packets[4].key);
}

INSTANTIATE_TEST_SUITE_P(
    Encoders, StillFrame,
    ::testing::Combine(::testing::ValuesIn(kCodecs),
                       ::testing::Values(StillCase{"Unchanged", 2}, StillCase{"ChangedButMarkedStill", 3})),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name; });

// The bytes depend on nothing but the input (not on timing between the
// encoder's two threads).
TEST_P(PictureEncoderTest, SameInputSameBytes) {
    const Sequence s = Window(6);
    const Encoded a = Encode(GetParam(), s.frames, s.maps, kFps), b = Encode(GetParam(), s.frames, s.maps, kFps);
    ASSERT_EQ(a.packets.size(), b.packets.size());
    for (size_t f = 0; f < a.packets.size(); ++f)
        EXPECT_TRUE(a.packets[f].bytes == b.packets[f].bytes) << "frame " << f;
}

TEST_P(PictureEncoderTest, RefusesWhatItCannotEncode) {
    struct Case {
        int width, height, fps;
    };
    // Odd sides; none; a frame rate of 0; wider than the codec can describe.
    for (const Case c : {Case{1015, 712, 30}, Case{1016, 711, 30}, Case{0, 0, 30}, Case{-2, 4, 30}, Case{16, 16, 0},
                         Case{70000, 16, 30}}) {
        std::string error;
        EXPECT_FALSE(GetParam().open(c.width, c.height, c.fps, &error)) << c.width << "x" << c.height << "@" << c.fps;
        EXPECT_NE(error, "");
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

// FFmpeg's muxer takes the stream as described, and the file reads back
// with the colours as they were meant.
TEST_P(PictureEncoderTest, FileReadsBack) {
    const Codec& codec = GetParam();
    const Sequence s = Window(5);
    const Encoded e = Encode(codec, s.frames, s.maps, kFps);
    test::ScratchDir dir;
    const std::string file = (dir / (std::string("window.") + codec.muxer)).string();
    {
        AVFormatContext* fmt = nullptr;
        ASSERT_GE(avformat_alloc_output_context2(&fmt, nullptr, codec.muxer, file.c_str()), 0);
        std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> guard(fmt, [](AVFormatContext* f) {
            avio_closep(&f->pb);
            avformat_free_context(f);
        });
        AVStream* stream = avformat_new_stream(fmt, nullptr);
        ASSERT_TRUE(stream);
        stream->time_base = AVRational{1, kFps};
        ASSERT_GE(avcodec_parameters_copy(stream->codecpar, e.stream.get()), 0);
        ASSERT_GE(avio_open(&fmt->pb, file.c_str(), AVIO_FLAG_WRITE), 0);
        ASSERT_GE(avformat_write_header(fmt, nullptr), 0);
        for (const Packet& p : e.packets) {
            AVPacket* packet = av_packet_alloc();
            av_new_packet(packet, int(p.bytes.size()));
            std::copy(p.bytes.begin(), p.bytes.end(), packet->data);
            packet->pts = av_rescale_q(p.pts, AVRational{1, kFps}, stream->time_base);
            packet->dts = av_rescale_q(p.dts, AVRational{1, kFps}, stream->time_base);
            packet->duration = av_rescale_q(1, AVRational{1, kFps}, stream->time_base);
            if (p.key) packet->flags |= AV_PKT_FLAG_KEY;
            EXPECT_GE(av_interleaved_write_frame(fmt, packet), 0);
            av_packet_free(&packet);
        }
        ASSERT_GE(av_write_trailer(fmt), 0);
    }

    AVFormatContext* in = nullptr;
    ASSERT_GE(avformat_open_input(&in, file.c_str(), nullptr, nullptr), 0);
    ASSERT_GE(avformat_find_stream_info(in, nullptr), 0);
    const AVCodecParameters* par = in->streams[0]->codecpar;
    EXPECT_EQ(par->codec_id, e.stream->codec_id);
    EXPECT_EQ(par->width, kWidth);
    EXPECT_EQ(par->height, kHeight);
    EXPECT_EQ(par->format, AV_PIX_FMT_YUV420P);
    if (codec.profile != FF_PROFILE_UNKNOWN) {
        EXPECT_EQ(par->profile, codec.profile);
    }
    EXPECT_EQ(par->color_space, AVCOL_SPC_BT709);
    EXPECT_EQ(par->color_primaries, AVCOL_PRI_BT709);
    EXPECT_EQ(par->color_trc, AVCOL_TRC_BT709);
    EXPECT_EQ(par->color_range, AVCOL_RANGE_MPEG);
    EXPECT_EQ(par->chroma_location, AVCHROMA_LOC_CENTER);
    avformat_close_input(&in);

    test::Decoded d;
    ASSERT_EQ(test::ReadBack(file, &d), "");
    EXPECT_EQ(d.frames, 5);
    for (int k = 0; k < d.frames; ++k) EXPECT_NEAR(d.times[k] - d.times[0], double(k) / kFps, 0.002) << k;
    // Away from the box's edges, the last picture's colours are the source's.
    const Picture want = Source(kWidth, kHeight, 4);
    EXPECT_LE(test::ChannelDistance(d.last.at(4, 4), want.at(4, 4)), 6);
    const int boxX = 20 + 11 * 4 + 15, boxY = 30 + 5 * 4 + 11;
    EXPECT_LE(test::ChannelDistance(d.last.at(boxX, boxY), test::kBlack), 6);
}

INSTANTIATE_TEST_SUITE_P(Encoders, PictureEncoderTest, ::testing::ValuesIn(kCodecs), CodecName);

}  // namespace
}  // namespace varno::record
