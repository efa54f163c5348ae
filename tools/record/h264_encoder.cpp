// SPDX-License-Identifier: GPL-3.0-or-later
// H.264 through libx264 itself: FFmpeg 5.1's wrapper cannot pass x264 the
// map of macroblocks that stand still.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tools/record/picture_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <x264.h>
}

namespace varno::record {

namespace {

// x264 logs to stderr by default; its last complaint goes into our message.
void KeepX264Log(void* last, int level, const char* fmt, va_list args) {
    if (level > X264_LOG_ERROR) return;
    char line[256];
    std::vsnprintf(line, sizeof line, fmt, args);
    std::string& text = *static_cast<std::string*>(last);
    text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
}

class H264Encoder final : public PictureEncoder {
public:
    ~H264Encoder() override {
        if (x264_) x264_encoder_close(x264_);
    }

    std::string open(int width, int height, int fps) {
        // Larger pictures are refused here rather than by x264, whose
        // refusal leaks what it had set up.
        if (width < 2 || height < 2 || width % 2 || height % 2 || width > 16384 || height > 16384 || fps < 1)
            return "H.264 wants even sides and a positive frame rate, not " + std::to_string(width) + "x" +
                   std::to_string(height) + " at " + std::to_string(fps);
        width_ = width;
        height_ = height;
        x264_param_t p;
        // The fastest preset at a constant quantiser: text stays as sharp as
        // with veryfast at CRF 20, and rate control's look-ahead, which CRF
        // needs, would cost as much as the encoding.
        if (x264_param_default_preset(&p, "ultrafast", nullptr) < 0) return "x264 has no ultrafast preset";
        p.pf_log = KeepX264Log;
        p.p_log_private = &log_;
        p.i_log_level = X264_LOG_ERROR;
        // Fixed, so the options x264 records in the stream do not depend on
        // the machine's core count.
        p.i_threads = 2;
        p.i_width = width;
        p.i_height = height;
        p.i_csp = X264_CSP_I420;
        p.i_fps_num = unsigned(fps);
        p.i_fps_den = 1;
        p.i_timebase_num = 1;
        p.i_timebase_den = unsigned(fps);
        p.b_vfr_input = 0;
        p.i_keyint_max = 4 * fps;  // a key frame every 4 s for scrubbing
        p.i_bframe = 0;            // B-frames buy nothing on a still window
        p.rc.i_rc_method = X264_RC_CQP;
        p.rc.i_qp_constant = 20;
        p.analyse.b_mb_info = 1;
        // The headers go to the container once, not before every key frame.
        p.b_repeat_headers = 0;
        p.b_annexb = 1;
        p.vui.i_sar_width = p.vui.i_sar_height = 1;
        p.vui.b_fullrange = 0;
        p.vui.i_colorprim = p.vui.i_transfer = p.vui.i_colmatrix = 1;  // BT.709
        p.vui.i_chroma_loc = 1;                                        // centred: each 2x2 block's colour is its mean
        x264_ = x264_encoder_open(&p);
        if (!x264_) return "cannot start x264" + detail();

        x264_nal_t* nals = nullptr;
        int count = 0;
        if (x264_encoder_headers(x264_, &nals, &count) < 0) return "x264 gave no stream headers" + detail();
        // Parameter sets for the container; x264's note of its version and
        // options leads the first frame, as FFmpeg's wrapper does it.
        for (int i = 0; i < count; ++i) {
            auto& to = nals[i].i_type == NAL_SEI ? sei_ : headers_;
            to.insert(to.end(), nals[i].p_payload, nals[i].p_payload + nals[i].i_payload);
        }
        blocks_ = size_t((width + 15) / 16) * ((height + 15) / 16);
        return {};
    }

    std::string describe(AVCodecParameters* par) const override {
        DescribePicture(par, width_, height_);
        par->codec_id = AV_CODEC_ID_H264;
        av_freep(&par->extradata);
        par->extradata_size = 0;
        par->extradata = static_cast<uint8_t*>(av_mallocz(headers_.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!par->extradata) return "out of memory";
        std::memcpy(par->extradata, headers_.data(), headers_.size());
        par->extradata_size = int(headers_.size());
        return {};
    }

    std::string encode(const Picture& picture, int64_t pts, const uint8_t* unchanged, const Sink& sink) override {
        x264_picture_t in;
        x264_picture_init(&in);
        in.img.i_csp = X264_CSP_I420;
        in.img.i_plane = 3;
        for (int i = 0; i < 3; ++i) {
            // x264 copies the picture and does not write to it.
            in.img.plane[i] = const_cast<uint8_t*>(picture.planes[i]);
            in.img.i_stride[i] = picture.strides[i];
        }
        in.i_pts = pts;
        if (unchanged) {
            // x264 frees the map once the frame is encoded, which with frame
            // threads is after this call.
            auto* info = static_cast<uint8_t*>(std::malloc(blocks_));
            if (!info) return "out of memory";
            for (size_t i = 0; i < blocks_; ++i) info[i] = unchanged[i] ? X264_MBINFO_CONSTANT : 0;
            in.prop.mb_info = info;
            in.prop.mb_info_free = std::free;
        }
        return take(&in, sink);
    }

    std::string flush(const Sink& sink) override {
        while (x264_encoder_delayed_frames(x264_) > 0)
            if (std::string failed = take(nullptr, sink); !failed.empty()) return failed;
        return {};
    }

private:
    std::string detail() const { return log_.empty() ? std::string() : " (" + log_ + ")"; }

    // Encodes `in` (null: a held-back frame) and hands on what comes out.
    std::string take(x264_picture_t* in, const Sink& sink) {
        x264_nal_t* nals = nullptr;
        int count = 0;
        x264_picture_t out;
        const int size = x264_encoder_encode(x264_, &nals, &count, in, &out);
        if (size < 0) return "x264 failed" + detail();
        if (size == 0) return {};
        EncodedFrame frame;
        frame.data = nals[0].p_payload;  // x264 keeps a frame's units together
        frame.size = size_t(size);
        if (!sei_.empty()) {
            sei_.insert(sei_.end(), frame.data, frame.data + frame.size);
            frame.data = sei_.data();
            frame.size = sei_.size();
        }
        frame.pts = out.i_pts;
        frame.dts = out.i_dts;
        frame.key = out.b_keyframe;
        std::string failed = sink(frame);
        sei_.clear();
        sei_.shrink_to_fit();
        return failed;
    }

    x264_t* x264_ = nullptr;
    std::string log_;
    std::vector<uint8_t> headers_, sei_;
    int width_ = 0, height_ = 0;
    size_t blocks_ = 0;
};

}  // namespace

std::unique_ptr<PictureEncoder> OpenH264(int width, int height, int fps, std::string* error) {
    auto encoder = std::make_unique<H264Encoder>();
    if (std::string failed = encoder->open(width, height, fps); !failed.empty()) {
        *error = failed;
        return nullptr;
    }
    return encoder;
}

}  // namespace varno::record
