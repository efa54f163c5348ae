// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/record/ffmpeg_log.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <mutex>

extern "C" {
#include <libavutil/error.h>
#include <libavutil/log.h>
}

namespace varno::record {

namespace {

// Holds FFmpeg's latest error line in one string, which a newer line replaces. KeepLine() may run
// on whichever thread FFmpeg logs from, so a mutex guards the string. AvError() empties it through
// TakeLog(), so a complaint is attached to one message and not to a later one.
std::mutex g_logMutex;
std::string g_lastLog;

void KeepLine(void*, int level, const char* fmt, va_list args) {
    // FFmpeg's level numbers rise as severity falls, so this drops warnings and chatter.
    if (level > AV_LOG_ERROR) return;
    char line[512];
    std::vsnprintf(line, sizeof line, fmt, args);
    std::string text(line);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    if (text.empty()) return;
    std::lock_guard lock(g_logMutex);
    g_lastLog = text;
}

}  // namespace

void KeepFfmpegLog() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_callback(KeepLine); });
}

std::string TakeLog() {
    std::lock_guard lock(g_logMutex);
    std::string text;
    text.swap(g_lastLog);
    return text;
}

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE];
    av_strerror(code, text, sizeof text);
    std::string message = text;
    const std::string detail = TakeLog();
    if (!detail.empty()) message += " (" + detail + ")";
    return message;
}

}  // namespace varno::record
