// SPDX-License-Identifier: GPL-3.0-or-later
// The only text the program reads from outside: the page's address and the
// recorder's words for the entry, the starting row and the speed. Whatever
// comes in, each parser gives a valid value or one line saying what is
// wrong, never both, never neither; a given row, placed, is that row.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "algorithms/entries.h"
#include "app/headless.h"
#include "app/words.h"
#include "app/web/options.h"

namespace {

using namespace varno;

void Require(bool holds) {
    if (!holds) std::abort();
}

// One line a person can read: no control bytes, not endless (a quoted word
// is at most 60 characters of up to four bytes, and a message quotes two).
bool OneLine(const std::string& s) {
    if (s.empty() || s.size() > 600) return false;
    for (const char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

template <class T>
void RequireOneOf(const Parsed<T>& p) {
    Require(p.value.has_value() != !p.error.empty());
    if (!p.value) Require(OneLine(p.error));
}

void CheckRow(const StartingRow& row) {
    switch (row.kind) {
        case StartingRow::Kind::Ascending:
        case StartingRow::Kind::Descending: break;
        case StartingRow::Kind::Shuffled: Require(row.shuffles >= 1 && row.shuffles <= kMaxShuffles); break;
        case StartingRow::Kind::Given: {
            std::vector<bool> seen(27);
            for (const int v : row.values) {
                Require(v >= 1 && v <= 26 && !seen[static_cast<std::size_t>(v)]);
                seen[static_cast<std::size_t>(v)] = true;
            }
            // Placing it is cheap and must give exactly that row.
            PlainToolkit program;
            PlaceStartingRow(program.program(), row);
            for (int i = 0; i < kCols; ++i)
                Require(program.program().board.at(kRowBeingSorted, i).value ==
                        row.values[static_cast<std::size_t>(i)]);
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const Parsed<StartingRow> row = ParseStartingRow(text);
    RequireOneOf(row);
    if (row.value) CheckRow(*row.value);

    const Parsed<int> entry = ParseEntry(text);
    RequireOneOf(entry);
    if (entry.value) Require(RoutineFor(*entry.value) != nullptr);

    const Parsed<std::string_view> language = ParseLanguage(text);
    RequireOneOf(language);
    if (language.value) Require(*language.value == text);

    const Parsed<double> speed = ParseSpeed(text);
    RequireOneOf(speed);
    if (speed.value) Require(*speed.value >= kMinSpeed && *speed.value <= kMaxSpeed);

    // The same text as a page's address.
    std::vector<std::string> problems;
    const web::PageOptions o = web::ParseOptions(text, problems);
    for (const std::string& p : problems) Require(OneLine(p));
    Require(o.entry == -1 || RoutineFor(o.entry) != nullptr);
    Require(o.speed >= kMinSpeed && o.speed <= kMaxSpeed);
    if (o.input) CheckRow(*o.input);
    return 0;
}
