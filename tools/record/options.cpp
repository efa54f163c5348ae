// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/record/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "tools/record/temp_file.h"
#include "tools/record/video_writer.h"

namespace varno::record {

namespace {

// Built in place: GCC 12 warns (-Wrestrict, falsely) on literal + string.
std::string Quote(std::string_view s) {
    std::string q = "'";
    q += s;
    q += '\'';
    return q;
}

std::string Format(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

bool ParseInt(std::string_view text, int* value) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *value);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string EntryIds(std::span<const EntryRow> entries) {
    std::string ids;
    for (const EntryRow& e : entries) {
        if (e.separator) continue;
        if (!ids.empty()) ids += ", ";
        ids += e.id;
    }
    return ids;
}

std::string ParseEntry(std::string_view text, std::span<const EntryRow> entries, int* index) {
    int number;
    if (ParseInt(text, &number)) {
        for (const EntryRow& e : entries) {
            if (e.index != number) continue;
            if (e.separator) return "--entry " + std::string(text) + " is a separator in the list, not an algorithm";
            *index = e.index;
            return {};
        }
        int last = -1;
        for (const EntryRow& e : entries) last = std::max(last, e.index);
        return "--entry " + std::string(text) + ": the list's numbers run from 0 to " + std::to_string(last);
    }
    for (const EntryRow& e : entries) {
        if (!e.separator && e.id == text) {
            *index = e.index;
            return {};
        }
    }
    return "--entry: unknown entry " + Quote(text) + " (one of " + EntryIds(entries) + ", or its number in the list)";
}

std::string ParseInput(std::string_view text, Input* input) {
    if (text == "asc") {
        input->kind = InputKind::Ascending;
        return {};
    }
    if (text == "desc") {
        input->kind = InputKind::Descending;
        return {};
    }
    if (text == "random") {
        input->kind = InputKind::Random;
        input->shuffle = 1;
        return {};
    }
    if (text.starts_with("random:")) {
        int k;
        if (!ParseInt(text.substr(7), &k) || k < 1)
            return "--input " + std::string(text) + ": K in random:K must be a whole number from 1 up";
        input->kind = InputKind::Random;
        input->shuffle = k;
        return {};
    }
    if (text.find(',') == std::string_view::npos)
        return "--input: unknown input " + Quote(text) +
               " (asc, desc, random, random:K, or a permutation of 1..26 separated by commas)";
    std::array<bool, kBars + 1> seen{};
    int count = 0;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        const std::string_view item =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        int v;
        if (!ParseInt(item, &v) || v < 1 || v > kBars)
            return "--input: " + Quote(item) + " is not a number from 1 to 26";
        if (seen[v]) return "--input: " + std::to_string(v) + " appears twice; each of 1..26 must appear once";
        if (count == kBars) return "--input: more than 26 numbers; each of 1..26 must appear once";
        seen[v] = true;
        input->values[count++] = v;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (count < kBars) return "--input: " + std::to_string(count) + " numbers given; each of 1..26 must appear once";
    input->kind = InputKind::Permutation;
    return {};
}

std::string ParseSpeed(std::string_view text, double* speed) {
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
        return "--speed: " + Quote(text) + " is not a number";
    if (v < kMinSpeed || v > kMaxSpeed)
        return "--speed " + std::string(text) + " is out of range (" + Format(kMinSpeed) + " to " + Format(kMaxSpeed) +
               ")";
    *speed = v;
    return {};
}

std::string ParseFps(std::string_view text, int* fps) {
    int v;
    if (!ParseInt(text, &v)) return "--fps: " + Quote(text) + " is not a whole number";
    if (v < kMinFps || v > kMaxFps)
        return "--fps " + std::string(text) + " is out of range (" + std::to_string(kMinFps) + " to " +
               std::to_string(kMaxFps) + ")";
    *fps = v;
    return {};
}

}  // namespace

ParseResult ParseOptions(std::span<const std::string_view> args, std::span<const EntryRow> entries) {
    for (std::string_view a : args)
        if (a == "--help" || a == "-h") {
            Options o;
            o.help = true;
            return {o, {}};
        }

    Options o;
    bool gotEntry = false, gotInput = false, gotSpeed = false, gotFps = false, gotOut = false, gotQuiet = false;
    auto refuse = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };

    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string_view> value;
        if (arg.starts_with("--")) {
            const auto eq = arg.find('=');
            if (eq != std::string_view::npos) {
                name = arg.substr(0, eq);
                value = arg.substr(eq + 1);
            }
        }
        auto take = [&](std::string_view* out) -> std::string {
            if (value) {
                *out = *value;
                return {};
            }
            // "--entry --out x.gif" lacks the entry rather than naming one "--out".
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) return std::string(name) + " needs a value";
            *out = args[++i];
            return {};
        };
        auto once = [&](bool* got) -> std::string {
            if (*got) return std::string(name) + " is given twice";
            *got = true;
            return {};
        };
        std::string problem;
        std::string_view v;
        if (name == "--entry") {
            if ((problem = once(&gotEntry)).empty() && (problem = take(&v)).empty())
                problem = ParseEntry(v, entries, &o.entry);
        } else if (name == "--input") {
            if ((problem = once(&gotInput)).empty() && (problem = take(&v)).empty()) problem = ParseInput(v, &o.input);
        } else if (name == "--speed") {
            if ((problem = once(&gotSpeed)).empty() && (problem = take(&v)).empty()) problem = ParseSpeed(v, &o.speed);
        } else if (name == "--fps") {
            if ((problem = once(&gotFps)).empty() && (problem = take(&v)).empty()) problem = ParseFps(v, &o.fps);
        } else if (name == "--out") {
            if ((problem = once(&gotOut)).empty() && (problem = take(&v)).empty()) {
                if (v.empty()) problem = "--out needs a file name";
                o.out = std::string(v);
            }
        } else if (name == "--quiet" && !value) {
            problem = once(&gotQuiet);
            o.quiet = true;
        } else if (name == "--quiet") {
            problem = "--quiet takes no value";
        } else if (arg.starts_with("-")) {
            problem = "unknown option " + Quote(arg) + " (see --help)";
        } else {
            problem = "unexpected argument " + Quote(arg) + " (see --help)";
        }
        if (!problem.empty()) return refuse(problem);
    }

    if (!gotEntry) return refuse("--entry is missing: which algorithm to record (see --help)");
    if (!gotOut) return refuse("--out is missing: the file to write (see --help)");
    const auto container = ContainerFor(o.out);
    if (!container) return refuse("--out " + o.out + ": unknown extension (use .mp4, .webm or .gif)");
    if (*container == Container::Gif && o.fps > kMaxGifFps)
        return refuse("--fps " + std::to_string(o.fps) + " is too high for a GIF (at most " +
                      std::to_string(kMaxGifFps) + ": browsers slow down faster GIF frames)");
    std::string problem;
    if (!CheckWritable(o.out, &problem)) return refuse("--out " + o.out + ": " + problem);
    return {o, {}};
}

std::string HelpText(std::span<const EntryRow> entries) {
    std::string list;
    for (const EntryRow& e : entries) {
        if (e.separator) continue;
        list += "                      " + std::to_string(e.index) + "  " + std::string(e.id) + "\n";
    }
    return "Usage: varno-record --entry ID|NUMBER --out FILE [OPTIONS]\n"
           "Record a whole run of one sorting algorithm, as the window shows it, to a video or GIF.\n"
           "\n"
           "  --entry ID|NUMBER   the algorithm, by identifier or by its number in the list:\n" +
           list +
           "  --input INPUT       row 0 before Start (default asc):\n"
           "                        asc       ascending, 1 to 26\n"
           "                        desc      descending, 26 to 1\n"
           "                        random    the first shuffle after start, as \"<>\" makes it\n"
           "                        random:K  the K-th shuffle in a row (K >= 1)\n"
           "                        P1,P2,...,P26  a permutation of 1..26, left to right\n"
           "  --speed F           speed of the run, " +
           Format(kMinSpeed) + " to " + Format(kMaxSpeed) + " (default " + Format(kDefaultSpeed) +
           ")\n"
           "  --fps N             frames per second, " +
           std::to_string(kMinFps) + " to " + std::to_string(kMaxFps) + " (default " + std::to_string(kDefaultFps) +
           "; at most " + std::to_string(kMaxGifFps) +
           " for .gif)\n"
           "  --out FILE          the file to write; its extension picks the format:\n"
           "                        .mp4 H.264, .webm VP9, .gif animated GIF\n"
           "  --quiet             no progress bar\n"
           "  --help              this text\n"
           "\n"
           "The file appears only when it is complete. Exit status: 0 done, 2 bad arguments,\n"
           "1 failure while rendering.\n";
}

}  // namespace varno::record
