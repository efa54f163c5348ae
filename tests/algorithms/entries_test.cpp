// SPDX-License-Identifier: GPL-3.0-or-later
// The lists of entries written out by hand in the recorder's manual page, the
// README, the figures script and the performance table in docs/ name the
// entries of the program's list, in its order, with the manual's numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "algorithms/entries.h"

namespace varno {
namespace {

std::string Read(const std::string& relative) {
    std::ifstream in(std::string(VARNO_SOURCE_DIR) + "/" + relative);
    EXPECT_TRUE(in) << relative;
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The text between the first `from` and the next `to` after it.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t a = text.find(from);
    if (a == std::string::npos) return {};
    const std::size_t b = text.find(to, a + from.size());
    return b == std::string::npos ? std::string() : text.substr(a + from.size(), b - a - from.size());
}

bool IsId(const std::string& word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; });
}

// The words of the text that look like ids; with `quoted`, only those
// between backquotes.
std::vector<std::string> IdsIn(const std::string& text, bool quoted) {
    std::vector<std::string> out;
    std::string word;
    bool inside = false;
    for (const char c : text + ' ') {
        if (c == ' ' || c == '\n' || c == '\t' || c == '`') {
            if (IsId(word) && (inside || !quoted)) out.push_back(word);
            word.clear();
            if (c == '`') inside = !inside;
        } else {
            word += c;
        }
    }
    return out;
}

std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (const Entry& e : kEntries)
        if (!e.id.empty()) ids.emplace_back(e.id);
    return ids;
}

TEST(Entries, ReadmeAndFiguresScriptNameEveryEntryInOrder) {
    const std::string readme = Between(Read("README.md"), "- `--entry`:", "or its number in the list");
    EXPECT_EQ(IdsIn(readme, true), Ids());
    const std::string figures = Between(Read("bench/performance.sh"), "for e in", "; do");
    EXPECT_EQ(IdsIn(figures, false), Ids());
}

TEST(Entries, PerformanceTableTimesEveryEntryInOrder) {
    // One silent completion row per entry, as the figures script prints them.
    const std::string row = "| silent completion after Finish: ";
    std::vector<std::string> timed;
    std::istringstream lines(Read("docs/performance.md"));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(row, 0) == 0) timed.push_back(line.substr(row.size(), line.find(' ', row.size()) - row.size()));
    EXPECT_EQ(timed, Ids());
}

TEST(Entries, ManualPageNumbersEveryEntryAsTheList) {
    // The table's rows hold one or two "number<TAB>id" pairs.
    const std::string table = Between(Read("tools/record/varno-record.1"), ".TS\nl l l l.\n", ".TE");
    std::map<int, std::string> listed;
    std::istringstream words(table);
    for (std::string number, id; words >> number >> id;) listed[std::stoi(number)] = id;
    std::map<int, std::string> want;
    for (int i = 0; i < kEntryCount; ++i)
        if (!kEntries[static_cast<std::size_t>(i)].id.empty())
            want[i] = std::string(kEntries[static_cast<std::size_t>(i)].id);
    EXPECT_EQ(listed, want);
}

}  // namespace
}  // namespace varno
