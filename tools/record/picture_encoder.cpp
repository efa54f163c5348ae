// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/record/picture_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace varno::record {

// Fills in the stream parameters that do not depend on the codec. The codec id and the header data
// are left untouched, so the caller has to set them; par must already be allocated, and the size
// is stored unchecked.
void DescribePicture(AVCodecParameters* par, int width, int height) {
    par->codec_type = AVMEDIA_TYPE_VIDEO;
    par->width = width;
    par->height = height;
    par->format = AV_PIX_FMT_YUV420P;
    par->sample_aspect_ratio = AVRational{1, 1};
    par->field_order = AV_FIELD_PROGRESSIVE;
    par->color_range = AVCOL_RANGE_MPEG;
    par->color_primaries = AVCOL_PRI_BT709;
    par->color_trc = AVCOL_TRC_BT709;
    par->color_space = AVCOL_SPC_BT709;
    // Each 2x2 block's colour is its mean (tools/record/yuv.h).
    par->chroma_location = AVCHROMA_LOC_CENTER;
}

}  // namespace varno::record
