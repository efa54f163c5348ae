// SPDX-License-Identifier: GPL-3.0-or-later
// FFmpeg logs to stderr by default, which would garble the progress bar and
// break --quiet. Its complaints are kept instead and appended to the writer's
// messages.
#pragma once

#include <string>

namespace varno::record {

// From now on FFmpeg's complaints are kept, not printed; once per process,
// however often it is called.
void KeepFfmpegLog();

// The last complaint kept, which is then forgotten; "" if there was none.
std::string TakeLog();

// FFmpeg's text for an error code, with its last complaint if there was one.
std::string AvError(int code);

}  // namespace varno::record
