// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/record/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "algorithms/entries.h"
#include "text/catalogue.h"
#include "tools/record/temp_file.h"
#include "tools/record/video_writer.h"

namespace varno::record {

namespace {

// Turns the command line into checked Options or a one-line refusal, and builds the help text.
// ParseOptions looks for a help request first, then walks the arguments once, using small lambdas
// that reject a repeat, fetch the value and convert it; between these steps an empty string means
// success. Checks that need two options, or the disk, wait until the walk is over, so options may
// come in any order. HelpText prints the same frame rate constants that the checks compare
// against.
std::string Format(double v) {
    char text[32];
    // %g drops trailing zeros, so 1.0 prints as "1" and 0.25 as "0.25".
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Returns "" on success, else the message; *fps is written only on success. Both limits are
// allowed: 60 passes, 0 and 61 are refused. The lower GIF limit is not checked here, because --out
// may not have been read yet.
std::string ParseFps(std::string_view text, int* fps) {
    const std::optional<int> whole = WholeNumber<int>(text);
    if (!whole) return "--fps: " + Quoted(text) + " is not a whole number";
    const int v = *whole;
    if (v < kMinFps || v > kMaxFps)
        return "--fps " + std::string(text) + " is out of range (" + std::to_string(kMinFps) + " to " +
               std::to_string(kMaxFps) + ")";
    *fps = v;
    return {};
}

}  // namespace

ParseResult ParseOptions(std::span<const std::string_view> args) {
    // Help wins wherever it stands and whatever else is wrong: "--fps 99 --help" gives the help,
    // with no other argument checked and no probe file made.
    for (std::string_view a : args)
        if (a == "--help" || a == "-h") {
            Options o;
            o.help = true;
            return {o, {}};
        }

    Options o;
    // These tell an option that was given from one left at its default. They catch repeats, and
    // after the loop they show whether --entry and --out were there at all.
    bool gotEntry = false, gotInput = false, gotSpeed = false, gotLang = false, gotFps = false, gotOut = false,
         gotQuiet = false;
    auto refuse = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };

    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string_view> value;
        if (arg.starts_with("--")) {
            // Only the first '=' splits, so "--out=a=b.gif" has the value "a=b.gif". "--out=" has
            // an empty value, which is not the same as having none. Words with a single dash are
            // never split.
            const auto eq = arg.find('=');
            if (eq != std::string_view::npos) {
                name = arg.substr(0, eq);
                value = arg.substr(eq + 1);
            }
        }
        // Prefers the value after '='; otherwise it uses up the next argument by advancing the
        // loop's own i, so that word is not read again as an option. A value that itself begins
        // with "--" has to be written with '='. One with a single dash, as in "--speed -1", is
        // passed on to its parser.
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
        // Refuses a repeat even if the value is the same. The flag is set before the value is
        // looked at, so this has to run once for each option.
        auto once = [&](bool* got) -> std::string {
            if (*got) return std::string(name) + " is given twice";
            *got = true;
            return {};
        };
        std::string problem;
        std::string_view v;
        // The words both the page and the recorder take are read by one parser;
        // its message says what is wrong, this one which option it was.
        auto read = [&](auto parsed, auto* out) -> std::string {
            // Leaves *out at its default when parsing failed, and puts the option's name before
            // the parser's own message.
            if (!parsed.value) return std::string(name) + ": " + parsed.error;
            *out = *parsed.value;
            return {};
        };
        if (name == "--entry") {
            // The chain stops at the first message: a repeat is reported before a missing value,
            // and v is parsed only once it has been filled. The options below follow the same
            // pattern.
            if ((problem = once(&gotEntry)).empty() && (problem = take(&v)).empty())
                problem = read(ParseEntry(v), &o.entry);
        } else if (name == "--input") {
            if ((problem = once(&gotInput)).empty() && (problem = take(&v)).empty())
                problem = read(ParseStartingRow(v), &o.input);
        } else if (name == "--speed") {
            if ((problem = once(&gotSpeed)).empty() && (problem = take(&v)).empty())
                problem = read(ParseSpeed(v), &o.speed);
        } else if (name == "--lang") {
            if ((problem = once(&gotLang)).empty() && (problem = take(&v)).empty())
                problem = read(ParseLanguage(v), &o.language);
        } else if (name == "--fps") {
            if ((problem = once(&gotFps)).empty() && (problem = take(&v)).empty()) problem = ParseFps(v, &o.fps);
        } else if (name == "--out") {
            if ((problem = once(&gotOut)).empty() && (problem = take(&v)).empty()) {
                // Reached by "--out=" or by an empty next argument; take lets both through, since
                // a value was given.
                if (v.empty()) problem = "--out needs a file name";
                o.out = std::string(v);
            }
        } else if (name == "--quiet" && !value) {
            // Matches only the bare word; "--quiet=1" falls to the next branch, so the order of
            // the two matters.
            problem = once(&gotQuiet);
            o.quiet = true;
        } else if (name == "--quiet") {
            problem = "--quiet takes no value";
        } else if (arg.starts_with("-")) {
            // Quotes the whole argument, with any "=value". Single-dash words such as "-x" end
            // here too.
            problem = "unknown option " + Quoted(arg) + " (see --help)";
        } else {
            problem = "unexpected argument " + Quoted(arg) + " (see --help)";
        }
        // The first problem ends the parsing; later arguments are not looked at.
        if (!problem.empty()) return refuse(problem);
    }

    if (!gotEntry) return refuse("--entry is missing: which algorithm to record (see --help)");
    if (!gotOut) return refuse("--out is missing: the file to write (see --help)");
    const auto container = ContainerFor(o.out);
    if (!container) return refuse("--out " + o.out + ": unknown extension (use .mp4, .webm or .gif)");
    // Depends on both --fps and --out, so it can only be checked here: 60 is accepted for .mp4 but
    // refused for .gif, where 50 still passes.
    if (*container == Container::Gif && o.fps > kMaxGifFps)
        return refuse("--fps " + std::to_string(o.fps) + " is too high for a GIF (at most " +
                      std::to_string(kMaxGifFps) + ": browsers slow down faster GIF frames)");
    std::string problem;
    // Comes last because it creates a file for a moment; a command line refused for any other
    // reason leaves the disk untouched.
    if (!CheckWritable(o.out, &problem)) return refuse("--out " + o.out + ": " + problem);
    return {o, {}};
}

namespace {
std::string Languages() {
    std::string all;
    // The separator goes before every language but the first, so the list has no stray comma at
    // either end.
    for (const std::string_view l : ShippedLanguages()) all += (all.empty() ? "" : ", ") + std::string(l);
    return all;
}
}  // namespace

std::string HelpText() {
    std::string list;
    for (int i = 0; i < kEntryCount; ++i) {
        const Entry& e = kEntries[static_cast<std::size_t>(i)];
        // Entries without a routine are left out of the list, but i still counts them: the number
        // shown is the index in kEntries, so the list may have gaps.
        if (!e.routine) continue;
        list += "                      " + std::to_string(i) + "  " + std::string(e.id) + "\n";
    }
    // The limits come from constants and follow them when they change. The defaults "asc" and "ru"
    // are written out in the text, so a change to the defaults in Options must be repeated here.
    return "Usage: varno-record --entry ID|NUMBER --out FILE [OPTIONS]\n"
           "Record a whole run of one sorting algorithm, as the window shows it, to a video or GIF.\n"
           "\n"
           "  --entry ID|NUMBER   the algorithm, by identifier or by its number in the list:\n" +
           list +
           "  --input INPUT       row 0 before Start (default asc):\n"
           "                        asc       ascending, 1 to 26\n"
           "                        desc      descending, 26 to 1\n"
           "                        random    the first shuffle after start, as \"<>\" makes it\n"
           "                        random:K  the K-th shuffle in a row (1 <= K <= " +
           std::to_string(kMaxShuffles) +
           ")\n"
           "                        P1,P2,...,P26  a permutation of 1..26, left to right\n"
           "  --speed F           speed of the run, " +
           Format(kMinSpeed) + " to " + Format(kMaxSpeed) + " (default " + Format(kDefaultSpeed) +
           ")\n"
           "  --lang LANG         the language of the window's texts: " +
           Languages() +
           " (default ru)\n"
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
