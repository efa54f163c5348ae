// SPDX-License-Identifier: GPL-3.0-or-later
#include "read_back.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace varno::record::test {

namespace {

// Clips the rectangle to the picture, so callers may pass one that reaches past its sides, and
// sets the alpha byte to opaque.
void Fill(Picture& p, int x0, int y0, int w, int h, uint32_t colour) {
    for (int y = std::max(0, y0); y < std::min(p.height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(p.width, x0 + w); ++x)
            p.pixels[size_t(y) * p.width + x] = 0xFF000000u | colour;
}

std::string Error(const char* what, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE];
    av_strerror(code, text, sizeof text);
    return std::string(what) + ": " + text;
}

}  // namespace

// Depends on nothing but its arguments, so a test can rebuild the picture it expects. The yellow
// block repeats every 8 frames and the highlighted row every 5, so the whole scene repeats after
// 40.
Picture Scene(int width, int height, int frame) {
    Picture p;
    p.width = width;
    p.height = height;
    p.pixels.assign(size_t(width) * height, 0xFF000000u | kFace);
    const int unit = std::max(2, width / 40);
    for (int i = 0; i < 8; ++i) {
        // Bars stand on the middle line and grow to the right: at height 232 the first is 11
        // pixels high and the last 92.
        const int h = (i + 1) * height / 20;
        Fill(p, unit + i * 2 * unit, height / 2 - h, unit, h, kRed);
    }
    Fill(p, unit + (frame % 8) * 2 * unit, height / 2 + unit, unit, height / 6, kYellow);
    Fill(p, width * 6 / 10, height / 10, width * 3 / 10, height * 8 / 10, kWhite);
    Fill(p, width * 6 / 10 + unit, height / 10 + unit, width / 5, std::max(2, unit / 2), kBlack);
    // Starts at least two units down the white panel, so it never covers the black line, which
    // ends by then.
    Fill(p, width * 6 / 10, height / 10 + (2 + frame % 5) * unit, width * 3 / 10, unit, kHighlight);
    return p;
}

// The largest difference in a single channel, not a sum; the top byte is ignored. 0xFF0000 against
// 0xF00010 gives 16.
int ChannelDistance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return d;
}

// Returns an empty string on success, else what failed. A failure before decoding starts leaves
// `out` untouched; a later one leaves the frames decoded so far in it.
std::string ReadBack(const std::filesystem::path& file, Decoded* out) {
    AVFormatContext* fmt = nullptr;
    int ret = avformat_open_input(&fmt, file.c_str(), nullptr, nullptr);
    if (ret < 0) return Error("open", ret);
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> fmtGuard(
        fmt, [](AVFormatContext* f) { avformat_close_input(&f); });
    if ((ret = avformat_find_stream_info(fmt, nullptr)) < 0) return Error("stream info", ret);
    const AVCodec* codec = nullptr;
    // Also negative if there is a video stream but no decoder for it; the error text appended to
    // the message tells the two apart.
    const int index = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (index < 0) return Error("no video stream", index);
    AVCodecContext* dec = avcodec_alloc_context3(codec);
    std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> decGuard(
        dec, [](AVCodecContext* c) { avcodec_free_context(&c); });
    avcodec_parameters_to_context(dec, fmt->streams[index]->codecpar);
    dec->thread_count = 1;
    if ((ret = avcodec_open2(dec, codec, nullptr)) < 0) return Error("decoder", ret);

    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // keepAll is not reset: the caller sets it beforehand to get every picture in `all`.
    out->frames = 0;
    out->all.clear();
    out->times.clear();
    // Converts the current frame at its own size to 32-bit pixels laid out as 0xAARRGGBB in native
    // byte order, the layout of Picture.
    auto keep = [&](Picture* p) {
        p->width = frame->width;
        p->height = frame->height;
        p->pixels.assign(size_t(p->width) * p->height, 0);
        SwsContext* sws =
            sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), frame->width, frame->height,
                           AV_PIX_FMT_RGB32, SWS_POINT | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
        const bool yuv = frame->format == AV_PIX_FMT_YUV420P;
        // Without this swscale would assume BT.601 and shift the colours. The 0 and 1 after the
        // coefficient tables mean limited range in, full range out; the last three values leave
        // brightness, contrast and saturation unchanged.
        if (yuv)
            sws_setColorspaceDetails(sws, sws_getCoefficients(SWS_CS_ITU709), 0, sws_getCoefficients(SWS_CS_ITU709), 1,
                                     0, 1 << 16, 1 << 16);
        uint8_t* dst[1] = {reinterpret_cast<uint8_t*>(p->pixels.data())};
        const int dstStride[1] = {p->width * 4};
        sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, dstStride);
        sws_freeContext(sws);
    };
    // Takes every frame the decoder has ready. Running out of input and reaching the end both
    // count as success, so it serves after each packet and for the final drain.
    auto receive = [&]() -> int {
        for (;;) {
            int r = avcodec_receive_frame(dec, frame);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return 0;
            if (r < 0) return r;
            // `first` is set once and `last` is overwritten each time, so a file of one frame has
            // the same picture in both.
            if (out->frames == 0) keep(&out->first);
            keep(&out->last);
            if (out->keepAll) out->all.push_back(out->last);
            const AVRational tb = fmt->streams[index]->time_base;
            // Seconds on the stream's own clock, not counted from the first frame: timestamp 500
            // with a time base of 1/1000 gives 0.5.
            out->times.push_back(double(frame->best_effort_timestamp) * tb.num / tb.den);
            out->width = frame->width;
            out->height = frame->height;
            ++out->frames;
            av_frame_unref(frame);
        }
    };
    std::string problem;
    while (problem.empty() && av_read_frame(fmt, packet) >= 0) {
        if (packet->stream_index == index) {
            ret = avcodec_send_packet(dec, packet);
            if (ret >= 0) ret = receive();
            if (ret < 0) problem = Error("decode", ret);
        }
        av_packet_unref(packet);
    }
    if (problem.empty()) {
        // A null packet makes the decoder hand out the frames it still holds back; without it the
        // last ones could be missing.
        avcodec_send_packet(dec, nullptr);
        if ((ret = receive()) < 0) problem = Error("decode at the end", ret);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    return problem;
}

ScratchDir::ScratchDir() {
    std::string templ = (std::filesystem::temp_directory_path() / "varno-record-test.XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so it needs a writable string, and
    // path_ can only be set afterwards.
    if (!mkdtemp(templ.data())) std::abort();
    path_ = templ;
}

ScratchDir::~ScratchDir() {
    // With an error code remove_all reports failure instead of throwing, which would end the
    // program if it left a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> ScratchDir::names() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename());
    // Directory order is unspecified; sorting lets tests compare against a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace varno::record::test
