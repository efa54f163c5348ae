// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/web/options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

#include "algorithms/entries.h"

namespace varno::web {

namespace {

std::optional<int> Whole(std::string_view s) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// "%D0%B0" and "+" as a browser writes them into a query.
std::string Unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') out += ' ';
        else if (s[i] == '%' && i + 2 < s.size()) {
            const std::string hex(s.substr(i + 1, 2));
            char* end = nullptr;
            const long v = std::strtol(hex.c_str(), &end, 16);
            if (end == hex.c_str() + 2) {
                out += static_cast<char>(v);
                i += 2;
            } else {
                out += s[i];
            }
        } else {
            out += s[i];
        }
    }
    return out;
}

std::optional<int> Entry(const std::string& v) {
    if (const std::optional<int> n = Whole(v)) return RoutineFor(*n) ? n : std::nullopt;
    const int i = EntryIndex(v);
    return i >= 0 ? std::optional<int>(i) : std::nullopt;
}

std::optional<StartingRow> Input(const std::string& v) {
    StartingRow row;
    if (v == "asc") return row;
    if (v == "desc") {
        row.kind = StartingRow::Kind::Descending;
        return row;
    }
    if (v == "random") {
        row.kind = StartingRow::Kind::Shuffled;
        return row;
    }
    if (v.rfind("random:", 0) == 0) {
        const std::optional<int> k = Whole(std::string_view(v).substr(7));
        if (!k || *k < 1 || *k > 10000) return std::nullopt;
        row.kind = StartingRow::Kind::Shuffled;
        row.shuffles = *k;
        return row;
    }
    // A permutation of 1 .. 26, comma-separated.
    row.kind = StartingRow::Kind::Given;
    std::array<bool, 26> seen{};
    std::size_t n = 0, from = 0;
    while (from <= v.size()) {
        const std::size_t comma = std::min(v.find(',', from), v.size());
        const std::optional<int> value = Whole(std::string_view(v).substr(from, comma - from));
        if (!value || *value < 1 || *value > 26 || n == 26 || seen[static_cast<std::size_t>(*value - 1)])
            return std::nullopt;
        seen[static_cast<std::size_t>(*value - 1)] = true;
        row.values[n++] = *value;
        from = comma + 1;
    }
    if (n != 26) return std::nullopt;
    return row;
}

std::optional<double> Speed(const std::string& v) {
    char* end = nullptr;
    const double s = std::strtod(v.c_str(), &end);
    if (v.empty() || end != v.c_str() + v.size() || !(s >= 0.25 && s <= 16)) return std::nullopt;
    return s;
}

}  // namespace

PageOptions ParseOptions(std::string_view query, std::vector<std::string>& problems) {
    PageOptions o;
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    while (!query.empty()) {
        const std::size_t amp = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, amp);
        query.remove_prefix(std::min(amp + 1, query.size()));
        if (pair.empty()) continue;
        const std::size_t eq = std::min(pair.find('='), pair.size());
        const std::string key = Unescape(pair.substr(0, eq));
        const std::string value = Unescape(pair.substr(std::min(eq + 1, pair.size())));
        if (key == "entry") {
            if (const auto e = Entry(value)) o.entry = *e;
            else problems.push_back("entry=" + value + ": not an entry's id or number (for example entry=shell)");
        } else if (key == "input") {
            if (const auto i = Input(value)) o.input = *i;
            else problems.push_back("input=" + value + ": use asc, desc, random, random:K or a permutation of 1..26");
        } else if (key == "speed") {
            if (const auto s = Speed(value)) o.speed = *s;
            else problems.push_back("speed=" + value + ": use a number from 0.25 to 16");
        } else if (key == "clock") {
            if (value == "virtual") o.virtualClock = true;
            else if (value != "real") problems.push_back("clock=" + value + ": use real or virtual");
        } else {
            problems.push_back(key + ": not an option of this page (entry, input, speed, clock)");
        }
    }
    return o;
}

}  // namespace varno::web
