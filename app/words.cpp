// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/words.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "algorithms/entries.h"
#include "text/catalogue.h"
#include "text/utf8.h"

namespace varno {

// Turns words from outside into checked values, and a starting row back into words. Each parser
// accepts its text only as a whole: numbers must end exactly where the text ends, and names are
// looked up in the program's own lists. A parser that accepts returns the value with an empty
// error; one that refuses goes through Refuse, which leaves the value empty and carries one line
// of explanation. Text repeated raw in such a line passes through Quoted first. Nothing is kept
// between calls, so their order does not matter.
std::string Quoted(std::string_view s) {
    constexpr std::size_t kLongest = 60;  // characters shown, an escape counting as its four
    std::string q = "'";
    std::size_t i = 0;
    // The limit is tested before each step, so an escape may overrun it: 59 letters and then a
    // newline count as 63.
    for (std::size_t shown = 0; i < s.size() && shown < kLongest;) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = Utf8At(s, i).length;
        // Control bytes and bytes that are no character are shown by value:
        // a terminal would act on the one and mangle the other.
        if (n == 0 || c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            q += hex;
            shown += 4;
            // Only one byte is passed over, so the next one is tried afresh as the start of a
            // character.
            ++i;
        } else {
            // All n bytes go in together and count as one, so a cut never splits a multibyte
            // character.
            q.append(s.substr(i, n));
            ++shown;
            i += n;
        }
    }
    if (i < s.size()) q += "...";
    q += '\'';
    return q;
}

namespace {

// T appears only in the result, so callers have to name it.
template <class T>
Parsed<T> Refuse(std::string why) {
    return {std::nullopt, std::move(why)};
}

// Range, no repeats and a count of 26 together prove a permutation; none of the three would do
// alone.
Parsed<StartingRow> Permutation(std::string_view text) {
    StartingRow row;
    row.kind = StartingRow::Kind::Given;
    // One place more than there are values, so a value is its own index; place 0 stays unused.
    std::array<bool, 27> seen{};
    std::size_t count = 0, from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        const std::string_view item = text.substr(from, comma == std::string_view::npos ? comma : comma - from);
        // An empty item, as in "1,,2" or after a trailing comma, is no whole number and is refused
        // here.
        const std::optional<int> v = WholeNumber<int>(item);
        if (!v || *v < 1 || *v > 26) return Refuse<StartingRow>(Quoted(item) + " is not a number from 1 to 26");
        if (seen[static_cast<std::size_t>(*v)])
            return Refuse<StartingRow>(std::to_string(*v) + " appears twice; each of 1..26 must appear once");
        if (count == row.values.size())
            return Refuse<StartingRow>("more than 26 numbers; each of 1..26 must appear once");
        seen[static_cast<std::size_t>(*v)] = true;
        row.values[count++] = *v;
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    if (count < row.values.size())
        return Refuse<StartingRow>(std::to_string(count) + " numbers given; each of 1..26 must appear once");
    return {row, {}};
}

}  // namespace

Parsed<StartingRow> ParseStartingRow(std::string_view text) {
    StartingRow row;
    // A fresh StartingRow is already Ascending, so there is nothing to set.
    if (text == "asc") return {row, {}};
    if (text == "desc") {
        row.kind = StartingRow::Kind::Descending;
        return {row, {}};
    }
    if (text == "random" || text.starts_with("random:")) {
        row.kind = StartingRow::Kind::Shuffled;
        if (text == "random") return {row, {}};
        // 7 is the length of "random:"; with nothing after it the rest is empty and refused.
        const std::optional<int> k = WholeNumber<int>(text.substr(7));
        if (!k || *k < 1 || *k > kMaxShuffles)
            return Refuse<StartingRow>(Quoted(text) + ": K in random:K must be a whole number from 1 to " +
                                       std::to_string(kMaxShuffles));
        row.shuffles = *k;
        return {row, {}};
    }
    // A lone number such as "5" also ends here, as only a comma marks a permutation.
    if (text.find(',') == std::string_view::npos)
        return Refuse<StartingRow>("unknown input " + Quoted(text) +
                                   " (asc, desc, random, random:K, or a permutation of 1..26 separated by commas)");
    return Permutation(text);
}

std::string EntryIds() {
    std::string ids;
    for (const Entry& e : kEntries) {
        // Separators have no routine and are left out.
        if (!e.routine) continue;
        if (!ids.empty()) ids += ", ";
        ids += e.id;
    }
    return ids;
}

Parsed<int> ParseEntry(std::string_view text) {
    // The number is tried first; only text that is not wholly a number is looked up as an id.
    if (const std::optional<int> n = WholeNumber<int>(text)) {
        // The range is checked before RoutineFor is asked about the number.
        if (*n < 0 || *n >= kEntryCount)
            return Refuse<int>(std::to_string(*n) + ": the list's numbers run from 0 to " +
                               std::to_string(kEntryCount - 1));
        if (!RoutineFor(*n)) return Refuse<int>(std::to_string(*n) + " is a separator in the list, not an algorithm");
        return {*n, {}};
    }
    const int index = EntryIndex(text);
    if (index < 0)
        return Refuse<int>("unknown entry " + Quoted(text) + " (one of " + EntryIds() + ", or its number in the list)");
    return {index, {}};
}

Parsed<std::string_view> ParseLanguage(std::string_view text) {
    std::string all;
    for (const std::string_view language : ShippedLanguages()) {
        // Returns the list's own view, so the result does not point into the caller's text.
        if (language == text) return {language, {}};
        all += (all.empty() ? "" : ", ") + std::string(language);
    }
    return Refuse<std::string_view>(Quoted(text) + " is not a language of the program (" + all + ")");
}

Parsed<double> ParseSpeed(std::string_view text) {
    // strtod, as the page's C++ library has no from_chars for doubles; it
    // would skip leading blanks, which no option has.
    const std::string s(text);
    char* end = nullptr;
    // Emptiness is tested before front(), which needs a character. NAN stands for a refusal, and
    // the next check catches it before end, still null, matters.
    const double v =
        s.empty() || std::isspace(static_cast<unsigned char>(s.front())) ? NAN : std::strtod(s.c_str(), &end);
    // Also turns away "inf", "nan" and overflow such as "1e999"; for "2x" end stops at the x.
    if (!std::isfinite(v) || end != s.c_str() + s.size()) return Refuse<double>(Quoted(text) + " is not a number");
    if (v < kMinSpeed || v > kMaxSpeed) {
        char range[64];
        std::snprintf(range, sizeof range, " is out of range (%g to %g)", kMinSpeed, kMaxSpeed);
        return Refuse<double>(Quoted(text) + range);
    }
    return {v, {}};
}

std::string Words(const StartingRow& row) {
    switch (row.kind) {
        case StartingRow::Kind::Ascending: return "asc";
        case StartingRow::Kind::Descending: return "desc";
        case StartingRow::Kind::Shuffled:
            // One shuffle is written without its count, though "random:1" would read back as the
            // same row.
            return row.shuffles == 1 ? "random" : "random:" + std::to_string(row.shuffles);
        case StartingRow::Kind::Given: break;
    }
    std::string out;
    for (int v : row.values) {
        if (!out.empty()) out += ',';
        out += std::to_string(v);
    }
    return out;
}

// Calls from_chars itself, as WholeNumber would not tell a number too large from text that is no
// number.
Parsed<long> ParseStop(std::string_view text) {
    long n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // On overflow from_chars still moves end past the digits, so a huge number with letters after
    // it is refused here, and a huge number alone by the range check below.
    if (text.empty() || ec == std::errc::invalid_argument || end != text.data() + text.size())
        return Refuse<long>(Quoted(text) + " is not a stop: a whole number from 1");
    if (ec == std::errc::result_out_of_range || n < 1 || n > kMaxStop)
        return Refuse<long>(Quoted(text) + " is out of range: stops are counted from 1, and no run has more than " +
                            std::to_string(kMaxStop));
    return {n, {}};
}

// Order and repeats are kept as given. Empty text counts as one empty item and is refused, so an
// accepted list has at least one line.
Parsed<std::vector<int>> ParseLines(std::string_view text) {
    std::vector<int> lines;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        const std::string_view item = text.substr(from, comma == std::string_view::npos ? comma : comma - from);
        const std::optional<int> v = WholeNumber<int>(item);
        if (!v || *v < 1 || *v > 1000)
            return Refuse<std::vector<int>>(Quoted(item) + " is not a line of a listing: a whole number from 1");
        lines.push_back(*v);
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    return {lines, {}};
}

Parsed<std::uint32_t> ParseSeed(std::string_view text) {
    // The type sets the bounds: for an unsigned T from_chars takes no minus sign, and 4294967296
    // overflows, so both give no value.
    const std::optional<std::uint32_t> v = WholeNumber<std::uint32_t>(text);
    if (!v) return Refuse<std::uint32_t>(Quoted(text) + " is not a seed: a whole number from 0 to 4294967295");
    return {*v, {}};
}

}  // namespace varno
