// SPDX-License-Identifier: GPL-3.0-or-later
// VP9 through libvpx itself: FFmpeg's wrapper cannot hand libvpx the map of
// blocks that stand still.
#include <vpx/vp8cx.h>
#include <vpx/vpx_encoder.h>

#include <vector>

#include "tools/record/picture_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace varno::record {

namespace {

// libvpx's real-time speed 9, one more than FFmpeg lets through, saves a
// tenth of the time but leaves a colour cast of up to 23 levels beside the
// yellow bar; 8 keeps within 12.
constexpr int kSpeed = 8;

class Vp9Encoder final : public PictureEncoder {
public:
    Vp9Encoder(int width, int height) : width_(width), height_(height) {}
    ~Vp9Encoder() override {
        if (open_) vpx_codec_destroy(&codec_);
    }

    std::string open(int fps);
    std::string describe(AVCodecParameters* par) const override;
    std::string encode(const Picture& picture, int64_t pts, const uint8_t* unchanged, const Sink& sink) override;
    std::string flush(const Sink& sink) override;

private:
    std::string fail(const std::string& what);
    std::string drain(const Sink& sink);

    int width_, height_;
    vpx_codec_ctx_t codec_{};
    bool open_ = false;
    std::string failed_;
    vpx_image_t image_{};
    // One byte per 16 x 16 block.
    std::vector<unsigned char> active_, changedBefore_;
};

std::string Vp9Encoder::fail(const std::string& what) {
    std::string message = what + ": " + vpx_codec_error(&codec_);
    if (const char* detail = vpx_codec_error_detail(&codec_)) message += std::string(" (") + detail + ")";
    failed_ = message;
    return message;
}

std::string Vp9Encoder::open(int fps) {
    vpx_codec_iface_t* iface = vpx_codec_vp9_cx();
    vpx_codec_enc_cfg_t cfg;
    if (vpx_codec_enc_config_default(iface, &cfg, 0) != VPX_CODEC_OK) return "libvpx has no VP9 defaults";
    cfg.g_w = unsigned(width_);
    cfg.g_h = unsigned(height_);
    cfg.g_timebase = {1, fps};
    // Fixed, so the bytes do not depend on the machine's core count.
    cfg.g_threads = 2;
    cfg.g_lag_in_frames = 0;  // no look-ahead, for 50 MB less memory
    cfg.g_pass = VPX_RC_ONE_PASS;
    cfg.g_profile = 0;
    // Constant quality; at a higher level faint ghosts stay where a bar moved
    // away.
    cfg.rc_end_usage = VPX_Q;
    cfg.kf_max_dist = unsigned(4 * fps);  // a key frame every 4 s for scrubbing
    if (vpx_codec_enc_init(&codec_, iface, &cfg, 0) != VPX_CODEC_OK) return fail("cannot start libvpx's VP9 encoder");
    open_ = true;

    struct Control {
        int id;
        int value;
        const char* name;
    };
    // Two columns of tiles, coded row by row on two threads: the window
    // paints on a thread of its own meanwhile, so libvpx has both cores most
    // of the time.
    const Control controls[] = {
        {VP8E_SET_CPUUSED, kSpeed, "speed"},
        {VP8E_SET_CQ_LEVEL, 15, "quality level"},
        {VP8E_SET_STATIC_THRESHOLD, 0, "static threshold"},
        {VP9E_SET_TILE_COLUMNS, 1, "tile columns"},
        {VP9E_SET_ROW_MT, 1, "row threading"},
        {VP9E_SET_TUNE_CONTENT, VP9E_CONTENT_SCREEN, "screen content"},
        {VP9E_SET_COLOR_SPACE, VPX_CS_BT_709, "colour space"},
        {VP9E_SET_COLOR_RANGE, VPX_CR_STUDIO_RANGE, "colour range"},
        {VP9E_SET_TARGET_LEVEL, 255, "level"},
        // The loop filter stays on: without it a changed block keeps a
        // colour cast of up to 18 levels ten pixels from the yellow bar.
        // Still blocks are not filtered (libvpx turns it off in the segment
        // of inactive blocks), so only the edge a coded block shares with a
        // still one is smoothed again, and only where it is nearly flat.
        {VP9E_SET_DISABLE_LOOPFILTER, 0, "loop filter switch"},
    };
    for (const Control& c : controls) {
        // vpx_codec_control is a macro that wants the id spelt out; this is
        // the function behind it.
        if (vpx_codec_control_(&codec_, c.id, c.value) != VPX_CODEC_OK)
            return fail(std::string("libvpx refused the ") + c.name);
    }

    // The planes are set per frame; libvpx copies them.
    vpx_img_wrap(&image_, VPX_IMG_FMT_I420, unsigned(width_), unsigned(height_), 1,
                 reinterpret_cast<unsigned char*>(1));
    image_.cs = VPX_CS_BT_709;
    image_.range = VPX_CR_STUDIO_RANGE;
    active_.resize(size_t((width_ + 15) / 16) * ((height_ + 15) / 16));
    changedBefore_.assign(active_.size(), 1);
    return "";
}

std::string Vp9Encoder::describe(AVCodecParameters* par) const {
    DescribePicture(par, width_, height_);
    par->codec_id = AV_CODEC_ID_VP9;
    par->profile = FF_PROFILE_VP9_0;
    return "";
}

std::string Vp9Encoder::drain(const Sink& sink) {
    vpx_codec_iter_t iter = nullptr;
    while (const vpx_codec_cx_pkt_t* pkt = vpx_codec_get_cx_data(&codec_, &iter)) {
        if (pkt->kind != VPX_CODEC_CX_FRAME_PKT) continue;
        EncodedFrame frame;
        frame.data = static_cast<const uint8_t*>(pkt->data.frame.buf);
        frame.size = pkt->data.frame.sz;
        frame.pts = frame.dts = pkt->data.frame.pts;  // no look-ahead: in order
        frame.key = (pkt->data.frame.flags & VPX_FRAME_IS_KEY) != 0;
        if (std::string problem = sink(frame); !problem.empty()) return failed_ = problem;
    }
    return "";
}

std::string Vp9Encoder::encode(const Picture& picture, int64_t pts, const uint8_t* unchanged, const Sink& sink) {
    if (!failed_.empty()) return failed_;
    // Blocks outside the map's active part are copies of the previous frame.
    // libvpx drops the map at each key frame, so it goes with every frame. A
    // block stays active one frame after it changed: the first coding of a
    // change leaves errors that the second mends, which a still block would
    // keep until it next changes.
    vpx_active_map_t map{};
    map.rows = unsigned((height_ + 15) / 16);
    map.cols = unsigned((width_ + 15) / 16);
    if (unchanged) {
        for (size_t i = 0; i < active_.size(); ++i) active_[i] = !unchanged[i] || changedBefore_[i];
        map.active_map = active_.data();
    }
    for (size_t i = 0; i < changedBefore_.size(); ++i) changedBefore_[i] = !unchanged || !unchanged[i];
    if (vpx_codec_control(&codec_, VP8E_SET_ACTIVEMAP, &map) != VPX_CODEC_OK)
        return fail("libvpx refused the map of still blocks");

    for (int i = 0; i < 3; ++i) {
        // libvpx only reads the picture, but its image type is not const.
        image_.planes[i] = const_cast<unsigned char*>(picture.planes[i]);
        image_.stride[i] = picture.strides[i];
    }
    if (vpx_codec_encode(&codec_, &image_, pts, 1, 0, VPX_DL_REALTIME) != VPX_CODEC_OK)
        return fail("libvpx could not encode a frame");
    return drain(sink);
}

std::string Vp9Encoder::flush(const Sink& sink) {
    if (!failed_.empty()) return failed_;
    if (vpx_codec_encode(&codec_, nullptr, -1, 1, 0, VPX_DL_REALTIME) != VPX_CODEC_OK)
        return fail("libvpx could not finish the stream");
    return drain(sink);
}

}  // namespace

std::unique_ptr<PictureEncoder> OpenVp9(int width, int height, int fps, std::string* error) {
    if (width <= 0 || height <= 0 || width % 2 || height % 2 || fps <= 0) {
        *error = "VP9 wants even sides and a positive frame rate, not " + std::to_string(width) + "x" +
                 std::to_string(height) + " at " + std::to_string(fps);
        return nullptr;
    }
    auto encoder = std::make_unique<Vp9Encoder>(width, height);
    if (std::string problem = encoder->open(fps); !problem.empty()) {
        *error = problem;
        return nullptr;
    }
    return encoder;
}

}  // namespace varno::record
