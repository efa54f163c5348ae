// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/record/muxer.h"

#include <cstring>

#include "tools/record/ffmpeg_log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace varno::record {

namespace {

// The temporary name ends in ".part", so the muxer is named, not guessed;
// "file:" keeps a colon in the name from being read as a protocol.
std::string Url(const TempFile& file) { return "file:" + file.path(); }

const char* MuxerName(Container c) {
    switch (c) {
        case Container::Mp4: return "mp4";
        case Container::WebM: return "webm";
        case Container::Gif: break;
    }
    return "gif";
}

}  // namespace

// Works from whatever stage was reached: fmt_ may still be null, and after finish() its pb is
// null, so the file is not closed twice.
Muxer::~Muxer() {
    // The GIF muxer frees the packet it holds back only in its trailer; the
    // others clean up without one (and MP4's would rewrite the file).
    if (container_ == Container::Gif && headerWritten_ && !trailerWritten_) av_write_trailer(fmt_);
    av_packet_free(&packet_);
    if (fmt_) {
        if (fmt_->pb) avio_closep(&fmt_->pb);
        avformat_free_context(fmt_);
    }
}

// The calls go create(), addStream(), writeHeader(), then write() or drain() for the frames, then
// finish(). Only the address of `file` is kept, so it must outlive those calls.
std::string Muxer::create(Container container, const TempFile& file) {
    container_ = container;
    file_ = &file;
    const char* muxer = MuxerName(container);
    const int ret = avformat_alloc_output_context2(&fmt_, nullptr, muxer, Url(file).c_str());
    if (ret < 0 || !fmt_) return std::string("no ") + muxer + " muxer: " + AvError(ret);
    fmt_->flags |= AVFMT_FLAG_BITEXACT;
    return {};
}

std::string Muxer::addStream(int fps, const std::function<std::string(AVCodecParameters*)>& describe) {
    fps_ = fps;
    stream_ = avformat_new_stream(fmt_, nullptr);
    if (!stream_) return "out of memory";
    // Only a wish: writing the header may set another time base, so write() and drain() rescale to
    // the one the stream ends up with.
    stream_->time_base = AVRational{1, fps};
    stream_->avg_frame_rate = AVRational{fps, 1};
    if (const std::string failed = describe(stream_->codecpar); !failed.empty())
        return "cannot set up the stream: " + failed;
    return {};
}

std::string Muxer::writeHeader() {
    int ret = avio_open(&fmt_->pb, Url(*file_).c_str(), AVIO_FLAG_WRITE);
    if (ret < 0) return "cannot write '" + file_->path() + "': " + AvError(ret);

    AVDictionary* options = nullptr;
    if (container_ == Container::Mp4) av_dict_set(&options, "movflags", "+faststart", 0);
    if (container_ == Container::Gif) av_dict_set(&options, "loop", "0", 0);  // forever
    ret = avformat_write_header(fmt_, &options);
    // avformat_write_header() leaves the options it did not use in the dictionary, so it is freed
    // on success and failure alike.
    av_dict_free(&options);
    if (ret < 0) return "cannot write the file header: " + AvError(ret);
    // Set before the packet is allocated, so that the destructor still writes GIF's trailer if
    // that allocation fails.
    headerWritten_ = true;

    packet_ = av_packet_alloc();
    if (!packet_) return "out of memory";
    return {};
}

// Takes times counted in frames. At 25 fps, frame 10 becomes 400 in a stream whose time base is
// 1/1000, and its duration of 1 becomes 40.
std::string Muxer::write(const EncodedFrame& e) {
    av_packet_unref(packet_);
    int ret = av_new_packet(packet_, int(e.size));
    if (ret >= 0) {
        std::memcpy(packet_->data, e.data, e.size);
        packet_->pts = e.pts;
        packet_->dts = e.dts;
        packet_->duration = 1;
        if (e.key) packet_->flags |= AV_PKT_FLAG_KEY;
        packet_->stream_index = stream_->index;
        av_packet_rescale_ts(packet_, AVRational{1, fps_}, stream_->time_base);
        ret = av_interleaved_write_frame(fmt_, packet_);
    }
    // Frames are counted from one in messages: pts 0 is frame 1.
    return ret < 0 ? "writing frame " + std::to_string(e.pts + 1) + " failed: " + AvError(ret) : std::string();
}

int Muxer::drain(AVCodecContext* enc) {
    for (;;) {
        int ret = avcodec_receive_packet(enc, packet_);
        // Neither is a failure: the encoder wants another frame first, or has been flushed to its
        // end.
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF) return 0;
        if (ret < 0) return ret;
        av_packet_rescale_ts(packet_, enc->time_base, stream_->time_base);
        packet_->stream_index = stream_->index;
        ret = av_interleaved_write_frame(fmt_, packet_);  // takes the packet's data
        if (ret < 0) return ret;
    }
}

std::string Muxer::finish() {
    int ret = av_write_trailer(fmt_);
    // Set even when the trailer failed, since it must not be written a second time by the
    // destructor.
    trailerWritten_ = true;
    if (ret < 0) return "writing the end of the file failed: " + AvError(ret);
    // Writes are buffered, so an earlier failure may show only here. It is read before
    // avio_closep() frees the context, and it takes precedence over an error from closing.
    ret = fmt_->pb->error;
    const int closed = avio_closep(&fmt_->pb);
    if (ret >= 0) ret = closed;
    if (ret < 0) return "writing '" + file_->target() + "' failed: " + AvError(ret);
    return {};
}

}  // namespace varno::record
