// SPDX-License-Identifier: GPL-3.0-or-later
// A routine's listing as a table of named lines. The routine announces a
// line by its name; the compiler refuses a name whose line cannot be stopped
// at, and a table whose lines are no longer in the order of their names.
// A comment's words are a text of their own, apart from the code, the
// braces and the padding, so a translation replaces only the words.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "algorithms/run.h"
#include "text/text.h"

namespace varno {

// One line as the user reads it: the code, spaces included, then, when
// there is a comment, `opening` (the brace and the padding up to the words),
// the words and " }".
struct ListingLine {
    bool executable = false;  // false: a declaration, greyed, never a stop
    std::string_view code;
    Text comment = {};  // no id: the line has no comment
    std::string_view opening = {};
};

// The line as shown, its comment worded `words`.
std::string Shown(const ListingLine& line, std::string_view words);

// A table row: the line and the name the routine knows it by.
template <typename Name>
struct NamedLine {
    Name name;
    ListingLine line;
};

template <typename Name>
consteval NamedLine<Name> Declaration(Name name, std::string_view code) {
    return {name, {false, code}};
}
template <typename Name>
consteval NamedLine<Name> Declaration(Name name, std::string_view code, Text comment,
                                      std::string_view opening = " { ") {
    return {name, {false, code, comment, opening}};
}
template <typename Name>
consteval NamedLine<Name> Statement(Name name, std::string_view code) {
    return {name, {true, code}};
}
template <typename Name>
consteval NamedLine<Name> Statement(Name name, std::string_view code, Text comment, std::string_view opening = " { ") {
    return {name, {true, code, comment, opening}};
}

namespace listing_detail {
// Never defined: reaching one while a listing or a line's place is worked
// out at compile time fails the build, naming the fault.
void LinesOutOfStepWithTheirNames();
void AnnouncedLineIsNotExecutable();
}  // namespace listing_detail

// The listing of one routine: line n is the one named by the enumerator of
// value n. Lines added, dropped or moved without their names following do
// not compile, so the routine's announcements cannot drift onto other lines.
template <typename Name, std::size_t N>
class Listing {
public:
    consteval explicit Listing(const NamedLine<Name> (&rows)[N]) {
        for (std::size_t n = 0; n < N; ++n) {
            if (static_cast<std::size_t>(rows[n].name) != n) listing_detail::LinesOutOfStepWithTheirNames();
            lines_[n] = rows[n].line;
        }
    }

    // The place of a line a routine may announce: one the user can stop at.
    consteval int announced(Name name) const {
        const auto n = static_cast<std::size_t>(name);
        if (n >= N || !lines_[n].executable) listing_detail::AnnouncedLineIsNotExecutable();
        return static_cast<int>(n);
    }

    constexpr std::span<const ListingLine> lines() const { return lines_; }
    constexpr operator std::span<const ListingLine>() const { return lines_; }  // implicit: a listing is its lines

private:
    std::array<ListingLine, N> lines_{};
};

// A watch row as a run starts: its name and the text it first shows.
struct StartingWatchRow {
    std::string_view name;
    std::string_view initial;
};

// The lines in order, declarations greyed.
void AddListing(Run& run, std::span<const ListingLine> lines);

// What a routine shows before its run: the trace cleared, the watch rows in
// the order given (the watch keeps the order of first appearance), then the
// listing. A run that is not traced (a preset) shows nothing: the tracer
// keeps the listing the user reads.
void ShowTrace(Run& run, std::span<const StartingWatchRow> watch, std::span<const ListingLine> lines);
inline void ShowTrace(Run& run, std::initializer_list<StartingWatchRow> watch, std::span<const ListingLine> lines) {
    ShowTrace(run, std::span<const StartingWatchRow>(watch.begin(), watch.size()), lines);
}

}  // namespace varno
