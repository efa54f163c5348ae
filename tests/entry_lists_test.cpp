// SPDX-License-Identifier: GPL-3.0-or-later
// The lists of entries written out by hand in the recorder's manual page, the
// README and the figures script name the entries of the program's list, in
// its order, with the manual's numbers.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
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

std::vector<std::string> Matches(const std::string& text, const std::string& pattern) {
    std::vector<std::string> out;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1]);
    return out;
}

std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (const Entry& e : kEntries)
        if (!e.id.empty()) ids.emplace_back(e.id);
    return ids;
}

TEST(EntryLists, ReadmeAndFiguresScriptNameEveryEntryInOrder) {
    const std::string readme = Between(Read("README.md"), "- `--entry`:", "or its number in the list");
    EXPECT_EQ(Matches(readme, "`([a-z_]+)`"), Ids());
    const std::string figures = Between(Read("bench/figures.sh"), "for e in", "; do");
    EXPECT_EQ(Matches(figures, "([a-z_]+)"), Ids());
}

TEST(EntryLists, ManualPageNumbersEveryEntryAsTheList) {
    // The table's rows hold one or two "number<TAB>id" pairs.
    const std::string table = Between(Read("tools/record/varno-record.1"), ".TS\nl l l l.\n", ".TE");
    std::map<int, std::string> listed;
    const std::regex pair("([0-9]+)\t([a-z_]+)");
    for (auto it = std::sregex_iterator(table.begin(), table.end(), pair); it != std::sregex_iterator(); ++it)
        listed[std::stoi((*it)[1])] = (*it)[2];
    std::map<int, std::string> want;
    for (int i = 0; i < kEntryCount; ++i)
        if (!kEntries[static_cast<std::size_t>(i)].id.empty())
            want[i] = std::string(kEntries[static_cast<std::size_t>(i)].id);
    EXPECT_EQ(listed, want);
}

}  // namespace
}  // namespace varno
