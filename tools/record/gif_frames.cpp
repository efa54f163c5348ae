// SPDX-License-Identifier: GPL-3.0-or-later
// The GIF path: the caller maps each changed row to the palette's indices,
// and FFmpeg's GIF encoder stores in each frame only the rectangle that
// changed, with unchanged pixels transparent.
#include <cstring>

#include "tools/record/ffmpeg_log.h"
#include "tools/record/writer_state.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
}

namespace varno::record {

namespace {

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

}  // namespace

std::string VideoWriter::State::choosePalette(const GifColours& colours) {
    std::string message;
    if (!BuildPalette(colours, &palette, &message)) return message;
    mapper = std::make_unique<PaletteMapper>(palette);
    return {};
}

std::string VideoWriter::State::openGif() {
    const AVCodec* codec = avcodec_find_encoder_by_name("gif");
    if (!codec) return "this FFmpeg has no gif encoder";
    enc = avcodec_alloc_context3(codec);
    if (!enc) return "out of memory";
    enc->width = codedWidth;
    enc->height = codedHeight;
    enc->time_base = AVRational{1, fps};
    enc->framerate = AVRational{fps, 1};
    enc->sample_aspect_ratio = AVRational{1, 1};
    enc->flags |= AV_CODEC_FLAG_BITEXACT;

    // Store only the changed rectangle, unchanged pixels transparent. A
    // misspelt or unknown option would be ignored in silence.
    enc->pix_fmt = AV_PIX_FMT_PAL8;
    if (av_opt_set(enc->priv_data, "gifflags", "+offsetting+transdiff", 0) < 0)
        return "the gif encoder does not take the option gifflags";

    const int ret = avcodec_open2(enc, codec, nullptr);
    if (ret < 0) return "cannot start the gif encoder: " + AvError(ret);
    return {};
}

std::string VideoWriter::State::describeGif(AVCodecParameters* par) const {
    const int ret = avcodec_parameters_from_context(par, enc);
    return ret < 0 ? AvError(ret) : std::string();
}

void VideoWriter::State::mapRow(const uint32_t* row, int width, Change* change) {
    change->indices.resize(change->indices.size() + size_t(width));
    mapper->mapRow(reinterpret_cast<const uint8_t*>(row), &*(change->indices.end() - width), width);
}

std::string VideoWriter::State::encodeGif(const Change& change) {
    // FFmpeg's GIF encoder holds on to the picture.
    int ret = Unshare(frame, palette);
    if (ret < 0) return "out of memory for a frame: " + AvError(ret);
    const uint8_t* from = change.indices.data();
    for (const Area& a : change.areas)
        for (int y = a.y; y < a.y + a.height; ++y, from += a.width)
            std::memcpy(frame->data[0] + ptrdiff_t(y) * frame->linesize[0] + a.x, from, size_t(a.width));
    frame->pts = nextPts++;
    ret = avcodec_send_frame(enc, frame);
    if (ret >= 0) ret = muxer.drain(enc);
    if (ret < 0) return "encoding frame " + std::to_string(nextPts) + " failed: " + AvError(ret);
    return {};
}

std::string VideoWriter::State::flushGif() {
    int ret = avcodec_send_frame(enc, nullptr);
    if (ret >= 0) ret = muxer.drain(enc);
    return ret < 0 ? AvError(ret) : std::string();
}

}  // namespace varno::record
