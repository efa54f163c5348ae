// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/web/options.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace varno::web {

namespace {

// "%D0%B0" and "+" as a browser writes them into a query.
std::string Unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A percent sign counts as an escape only with two hex digits after it, so "50%" or "%4"
        // at the end passes through unchanged. The digit test also keeps std::stoi from throwing
        // on text that is no number.
        if (s[i] == '+') out += ' ';
        else if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
                 std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            // One byte per escape: "%D0%B0" gives two bytes, which together are one UTF-8 letter.
            out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

PageOptions ParseOptions(std::string_view query, std::vector<std::string>& problems) {
    PageOptions o;
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    while (!query.empty()) {
        // find gives npos when no "&" is left, and the clamps turn that into the end of the text.
        // For "a=1&b=2", amp is 3 and four characters go; then amp is 3 again, but only the
        // remaining three go, which ends the loop.
        const std::size_t amp = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, amp);
        query.remove_prefix(std::min(amp + 1, query.size()));
        if (pair.empty()) continue;
        // Splitting comes before unescaping, so an escaped "&" or "=" stays part of its value. A
        // pair without "=" is a key with an empty value.
        const std::size_t eq = std::min(pair.find('='), pair.size());
        const std::string key = Unescape(pair.substr(0, eq));
        const std::string value = Unescape(pair.substr(std::min(eq + 1, pair.size())));
        // The same words as the recorder's, read by the same parser.
        auto read = [&](auto parsed, auto& out) {
            // On failure `out` is not touched: it holds its default, or what an earlier pair with
            // the same key set.
            if (parsed.value) out = *parsed.value;
            else problems.push_back(key + ": " + parsed.error);
        };
        // A setting the page takes stays in the address it writes.
        const std::size_t before = problems.size();
        auto keep = [&] {
            // The raw pair is kept, still escaped, so it can go back into an address as it stands.
            if (problems.size() == before) o.settings += (o.settings.empty() ? "" : "&") + std::string(pair);
        };
        if (key == "entry") {
            read(ParseEntry(value), o.entry);
        } else if (key == "input") {
            read(ParseStartingRow(value), o.input);
        } else if (key == "seed") {
            read(ParseSeed(value), o.seed);
        } else if (key == "stop") {
            read(ParseStop(value), o.stop);
        } else if (key == "bp") {
            read(ParseLines(value), o.ticks);
        } else if (key == "speed") {
            read(ParseSpeed(value), o.speed);
            keep();
        } else if (key == "lang") {
            read(ParseLanguage(value), o.language);
            keep();
        } else if (key == "clock") {
            if (value == "virtual") o.virtualClock = true;
            else if (value != "real") problems.push_back("clock: " + Quoted(value) + ": use real or virtual");
            keep();
        } else {
            problems.push_back(Quoted(key) +
                               ": not an option of this page (entry, input, seed, stop, bp, speed, lang, clock)");
        }
    }
    return o;
}

}  // namespace varno::web
