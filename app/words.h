// SPDX-License-Identifier: GPL-3.0-or-later
// What a run starts from, as words from outside name it: the entry, the
// order of row 0, and the speed the run is shown at. The page's address and
// the recorder's arguments are read here and nowhere else, so both accept the
// same words, keep the same bounds and say the same when they refuse.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varno {

// What row 0 holds when a run begins: a preset's order, or values given one
// by one (a permutation of 1 .. 26).
struct StartingRow {
    enum class Kind { Ascending, Descending, Shuffled, Given };
    Kind kind = Kind::Ascending;
    int shuffles = 1;              // Shuffled: how many "<>" in a row
    std::array<int, 26> values{};  // Given
};

// The words that make a run's start again from outside: its starting row
// and, where those words would leave the generator elsewhere, the
// generator's state (a random pivot draws from it).
struct StartingWords {
    StartingRow row;
    std::optional<std::uint32_t> seed;
};

// A whole number of type T written as such: digits (and a minus sign, for a
// signed T), nothing before or after, within T's range.
template <class T>
std::optional<T> WholeNumber(std::string_view text) {
    T v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// "random:K" asks for the K-th shuffle in a row, and all K are made before
// the run begins (101 exchanges each): beyond this a page or a recording
// would sit for seconds before its first frame.
inline constexpr int kMaxShuffles = 10'000;

// How fast a run is shown, as a factor of its real pace.
inline constexpr double kMinSpeed = 0.25, kMaxSpeed = 16;

// A value read from outside, or one line saying what is wrong with it (the
// caller says which option it was).
template <class T>
struct Parsed {
    std::optional<T> value;
    std::string error;
};

// asc, desc, random (the first shuffle after start, as "<>" makes it),
// random:K (the K-th in a row, 1 <= K <= kMaxShuffles), or a permutation of
// 1 .. 26 separated by commas.
Parsed<StartingRow> ParseStartingRow(std::string_view text);

// An entry of the list by its stable id or by its number in the list; a
// separator is refused, as it runs nothing.
Parsed<int> ParseEntry(std::string_view text);

// The starting row as words ParseStartingRow reads back: asc, desc,
// random, random:K, or the values separated by commas.
std::string Words(const StartingRow& row);

// A stop of a run, by the number of the line the run announces there,
// counted from 1 as if every line stopped. The run decides how far it goes;
// this refuses what no run reaches.
inline constexpr long kMaxStop = 10'000'000;
Parsed<long> ParseStop(std::string_view text);

// Lines of a listing, counted from 1, separated by commas.
Parsed<std::vector<int>> ParseLines(std::string_view text);

// The generator's state, a whole number from 0 to 4294967295.
Parsed<std::uint32_t> ParseSeed(std::string_view text);

// A number from kMinSpeed to kMaxSpeed.
Parsed<double> ParseSpeed(std::string_view text);

// A language the program speaks ("ru", or one of po/LINGUAS), as chosen by
// the page's ?lang= and the recorder's --lang.
Parsed<std::string_view> ParseLanguage(std::string_view text);

// Words from outside as a message shows them: in quotes, on one line (bytes
// a terminal would act on shown as \xNN), and cut short when long.
std::string Quoted(std::string_view text);

// Every entry's id in the list's order, separated by ", ".
std::string EntryIds();

}  // namespace varno
