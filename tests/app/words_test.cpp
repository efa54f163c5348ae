// SPDX-License-Identifier: GPL-3.0-or-later
// The words from outside (the page's address, the recorder's arguments):
// what each accepted form puts on row 0, and the one line each refusal says.
#include "app/words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algorithms/entries.h"
#include "sim/sim.h"

namespace varno {
namespace {

// Each call builds a fresh Sim, so a shuffle is always counted from the starting row and no case
// sees what an earlier one left behind.
std::vector<int> RowAfterPlacing(const StartingRow& row) {
    sim::Sim s;
    PlaceStartingRow(s.program(), row);
    return s.row(0);
}

std::vector<int> Ascending() {
    std::vector<int> r;
    for (int v = 1; v <= 26; ++v) r.push_back(v);
    return r;
}

TEST(Words, EachAcceptedFormPutsItsRowInPlace) {
    const std::string reversedPairs = "2,1,4,3,6,5,8,7,10,9,12,11,14,13,16,15,18,17,20,19,22,21,24,23,26,25";
    std::vector<int> pairs;
    // Each round appends an even number and the odd one below it: v = 2 gives 2,1 and v = 26 gives
    // 26,25, so 13 rounds fill the 26 places.
    for (int v = 2; v <= 26; v += 2) pairs.insert(pairs.end(), {v, v - 1});
    std::vector<int> descending = Ascending();
    std::reverse(descending.begin(), descending.end());
    // The second shuffle: two "<>" in a row, as the window makes it.
    sim::Sim twice;
    // Both clicks go to the same Sim, because the second shuffle has to carry on from the first; a
    // new Sim for each would give the first shuffle twice.
    twice.click(Command::Shuffle);
    twice.click(Command::Shuffle);

    // The text is held as a bare pointer, so the long permutation lives in a named string that
    // outlasts the loop below.
    const struct {
        const char* text;
        std::vector<int> row;
    } cases[] = {
        {"asc", Ascending()},           {"desc", descending},
        {"random", sim::kFirstShuffle}, {"random:1", sim::kFirstShuffle},
        {"random:2", twice.row(0)},     {reversedPairs.c_str(), pairs},
    };
    for (const auto& c : cases) {
        const Parsed<StartingRow> p = ParseStartingRow(c.text);
        // This must be an ASSERT: the value is dereferenced below, and an empty one has to end the
        // test before that.
        ASSERT_TRUE(p.value) << c.text << ": " << p.error;
        EXPECT_TRUE(p.error.empty());
        EXPECT_EQ(RowAfterPlacing(*p.value), c.row) << c.text;
    }
    // The bound is inclusive.
    const Parsed<StartingRow> most = ParseStartingRow("random:10000");
    ASSERT_TRUE(most.value);
    // Only the parsed count is looked at; the row is not placed, so no ten thousand shuffles are
    // run here. The refusals below hold the other side of the bound, 10001.
    EXPECT_EQ(most.value->shuffles, kMaxShuffles);
}

TEST(Words, GivenValuesArePlacedWithoutCounting) {
    sim::Sim s;
    // Starting from the descending row means the placing has real work to do: all but the first
    // value must change.
    s.click(Command::Descending);
    // Taken after the click, so only what the placing itself does to the two labels can make a
    // difference. Comparing their text would also catch a count that turned unknown.
    const std::string before = s.comparisons() + " " + s.exchanges();
    const Parsed<StartingRow> p =
        ParseStartingRow("26,1,25,2,24,3,23,4,22,5,21,6,20,7,19,8,18,9,17,10,16,11,15,12,14,13");
    ASSERT_TRUE(p.value);
    PlaceStartingRow(s.program(), *p.value);
    EXPECT_EQ(s.row(0), (std::vector<int>{26, 1,  25, 2,  24, 3,  23, 4,  22, 5,  21, 6,  20,
                                          7,  19, 8,  18, 9,  17, 10, 16, 11, 15, 12, 14, 13}));
    EXPECT_EQ(s.comparisons() + " " + s.exchanges(), before);
}

TEST(Words, EachRefusalIsOneLineThatSaysWhatIsWrong) {
    const std::string first25 = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25";
    // Some texts are joined from first25 at run time, so the struct owns its string; a pointer
    // into the temporary would dangle.
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"sorted",
         "unknown input 'sorted' (asc, desc, random, random:K, or a permutation of 1..26 separated by "
         "commas)"},
        {"", "unknown input '' (asc, desc, random, random:K, or a permutation of 1..26 separated by commas)"},
        {"ASC", "unknown input 'ASC' (asc, desc, random, random:K, or a permutation of 1..26 separated by commas)"},
        {"random:0", "'random:0': K in random:K must be a whole number from 1 to 10000"},
        {"random:-3", "'random:-3': K in random:K must be a whole number from 1 to 10000"},
        {"random:10001", "'random:10001': K in random:K must be a whole number from 1 to 10000"},
        {"random:99999999999", "'random:99999999999': K in random:K must be a whole number from 1 to 10000"},
        {"random:2x", "'random:2x': K in random:K must be a whole number from 1 to 10000"},
        {"random:", "'random:': K in random:K must be a whole number from 1 to 10000"},
        {first25, "25 numbers given; each of 1..26 must appear once"},
        {first25 + ",25", "25 appears twice; each of 1..26 must appear once"},
        {first25 + ",26,1", "1 appears twice; each of 1..26 must appear once"},
        {first25 + ",27", "'27' is not a number from 1 to 26"},
        {first25 + ",0", "'0' is not a number from 1 to 26"},
        {first25 + ",", "'' is not a number from 1 to 26"},
        {"1,,2", "'' is not a number from 1 to 26"},
        {"1, 2", "' 2' is not a number from 1 to 26"},
        // Words that would break the message's line are shown, not obeyed.
        {"bad\ninput",
         "unknown input 'bad\\x0ainput' (asc, desc, random, random:K, or a permutation of 1..26 "
         "separated by commas)"},
    };
    // The whole message is compared, which also fixes which fault is named when there are several.
    // A bad field wins over a wrong count ("1,,2" has three fields, yet the empty one is
    // reported), and so does a repeat: first25 with ",26,1" holds 27 numbers, but the message
    // names the second 1.
    for (const auto& c : cases) {
        const Parsed<StartingRow> p = ParseStartingRow(c.text);
        EXPECT_FALSE(p.value) << c.text;
        EXPECT_EQ(p.error, c.error) << c.text;
    }
}

TEST(Words, AnEntryIsNamedByItsIdOrItsNumberButNeverASeparator) {
    const Parsed<int> byId = ParseEntry("natural_merge");
    ASSERT_TRUE(byId.value) << byId.error;
    // The index is checked by looking up its id, so the test holds even if the entry moves in the
    // list.
    EXPECT_EQ(kEntries[static_cast<std::size_t>(*byId.value)].id, "natural_merge");
    const Parsed<int> byNumber = ParseEntry("6");
    ASSERT_TRUE(byNumber.value) << byNumber.error;
    // Numbers are places in the whole list, separators included: 0 and 12 are taken by separators,
    // so 6 is not the sixth algorithm.
    EXPECT_EQ(*byNumber.value, 6);

    // The expected messages are built from the same id list the program gives, and the ends of
    // that list are checked on their own below.
    const std::string ids = EntryIds();
    const struct {
        const char* text;
        std::string error;
    } refused[] = {
        {"0", "0 is a separator in the list, not an algorithm"},
        {"12", "12 is a separator in the list, not an algorithm"},
        {"17", "17: the list's numbers run from 0 to 16"},
        {"-1", "-1: the list's numbers run from 0 to 16"},
        {"quick", "unknown entry 'quick' (one of " + ids + ", or its number in the list)"},
        {"", "unknown entry '' (one of " + ids + ", or its number in the list)"},
    };
    for (const auto& c : refused) {
        const Parsed<int> p = ParseEntry(c.text);
        EXPECT_FALSE(p.value) << c.text;
        EXPECT_EQ(p.error, c.error) << c.text;
    }
    // Every routine's id, in the list's order, and no separator's.
    EXPECT_EQ(ids.substr(0, 24), "bubble, bubble_unbounded");
    // "reverse_merge" is 13 characters long, so a trailing comma or space after the last id would
    // fail here.
    EXPECT_EQ(ids.substr(ids.size() - 13), "reverse_merge");
}

TEST(Words, SpeedIsANumberWithinItsBounds) {
    // The pairs must all deduce to one type for the braced list to compile, hence 16.0 and not 16.
    // These speeds are exact in binary, so they can be compared with plain equality.
    for (const auto& [text, speed] : {std::pair{"0.25", 0.25}, std::pair{"16", 16.0}, std::pair{"1.5", 1.5}}) {
        const Parsed<double> p = ParseSpeed(text);
        ASSERT_TRUE(p.value) << text << ": " << p.error;
        EXPECT_EQ(*p.value, speed);
    }
    // "nan" and "inf" are spellings the standard library's parsers accept. They must be refused as
    // no number: a NaN compares false with both bounds, so a check for too low or too high would
    // let it through.
    const struct {
        const char* text;
        const char* error;
    } refused[] = {
        {"0.2", "'0.2' is out of range (0.25 to 16)"},
        {"16.5", "'16.5' is out of range (0.25 to 16)"},
        {"fast", "'fast' is not a number"},
        {"nan", "'nan' is not a number"},
        {"inf", "'inf' is not a number"},
        {"2x", "'2x' is not a number"},
        {" 2", "' 2' is not a number"},
        {"", "'' is not a number"},
    };
    for (const auto& c : refused) {
        const Parsed<double> p = ParseSpeed(c.text);
        EXPECT_FALSE(p.value) << c.text;
        EXPECT_EQ(p.error, c.error) << c.text;
    }
}

TEST(Words, QuotedTextStaysOnOneShortLine) {
    EXPECT_EQ(Quoted("abc"), "'abc'");
    // The tab and the delete byte are control characters, so each is written out as a backslash,
    // an x and two hex digits.
    EXPECT_EQ(Quoted("a\tb\x7f"), "'a\\x09b\\x7f'");
    // Cut after 60 characters shown, never inside one: "ё" is two bytes,
    // an escape four characters.
    EXPECT_EQ(Quoted(std::string(59, 'a') + "ёzzz"), "'" + std::string(59, 'a') + "ё...'");
    std::string cyrillic;
    for (int i = 0; i < 60; ++i) cyrillic += "ж";
    // Sixty characters are 120 bytes here: the limit counts characters, and a text of exactly that
    // length gets no dots. One more, below, is cut.
    EXPECT_EQ(Quoted(cyrillic), "'" + cyrillic + "'");
    EXPECT_EQ(Quoted(cyrillic + "ж"), "'" + cyrillic + "...'");
    std::string fifteenEscapes;
    // Fifteen escapes of four characters make exactly the 60 that may be shown.
    for (int i = 0; i < 15; ++i) fifteenEscapes += "\\x00";
    // The count constructor is needed, as a literal would end at its first zero byte.
    EXPECT_EQ(Quoted(std::string(100, '\0')), "'" + fifteenEscapes + "...'");
    // Bytes that are no character are shown by value and count as four, so
    // a run of them cannot make the line endless or split what follows.
    std::string strays;
    for (int i = 0; i < 15; ++i) strays += "\\x80";
    EXPECT_EQ(Quoted(std::string(100, '\x80')), "'" + strays + "...'");
    EXPECT_EQ(Quoted("a\xd0"), "'a\\xd0'");                       // cut off
    EXPECT_EQ(Quoted("\xc0\xaf"), "'\\xc0\\xaf'");                // overlong '/'
    EXPECT_EQ(Quoted("\xed\xa0\x80"), "'\\xed\\xa0\\x80'");       // a surrogate
    // A valid four-byte sequence passes through unchanged, unlike the three malformed ones above,
    // whose bytes are escaped one by one.
    EXPECT_EQ(Quoted("\xf0\x9f\x98\x80"), "'\xf0\x9f\x98\x80'");  // four bytes, one character
}

}  // namespace
}  // namespace varno
