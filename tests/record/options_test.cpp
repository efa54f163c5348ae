// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/record/options.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "read_back.h"
#include "text/catalogue.h"

namespace varno::record {
namespace {

// Runs command lines through ParseOptions and checks either the options it fills in or the exact
// error line it gives, then looks through the help text. The tests write DIR where a path belongs,
// and parse puts the scratch directory there, so that --out names a real, writable place. The same
// directory shows afterwards whether parsing left a file behind. A result counts as accepted when
// it holds options; otherwise its error is compared.
class Options : public ::testing::Test {
protected:
    // Replaces the first DIR of each argument, which is enough because an argument names the
    // directory once at most. The arguments are taken by value, so the callers' lists, such as the
    // cases of the refusal test, keep their DIR.
    ParseResult parse(std::vector<std::string> args) {
        for (auto& a : args)
            if (a.find("DIR") != std::string::npos) a.replace(a.find("DIR"), 3, dir_.path().string());
        std::vector<std::string_view> views(args.begin(), args.end());
        // The views already point into these strings. Moving the vector hands over its buffer and
        // leaves the strings where they are, so the views stay valid, even for short strings kept
        // inside the string object; a copy would leave them pointing at args, which ends with this
        // call. The strings then live until the next parse.
        stored_ = std::move(args);
        return ParseOptions(views);
    }
    test::ScratchDir dir_;
    std::vector<std::string> stored_;
};

// Three whole command lines, one for each kind of output and each with another kind of starting
// row.
TEST_F(Options, TheIssuesExamples) {
    auto r = parse({"--entry", "shell", "--input", "random", "--out", "DIR/shell.mp4"});
    ASSERT_TRUE(r.options) << r.error;
    // A name becomes its number in the list, where separators count too. Number 0 is a separator,
    // so shell, the sixth name, is 6; number 12 is another, so natural_merge, the thirteenth name,
    // is 14 below.
    EXPECT_EQ(r.options->entry, 6);
    EXPECT_EQ(r.options->input.kind, StartingRow::Kind::Shuffled);
    // Plain random means one shuffle, the same as random:1.
    EXPECT_EQ(r.options->input.shuffles, 1);
    // Speed, frame rate and quiet were not given, so these are the defaults.
    EXPECT_EQ(r.options->speed, 1.0);
    EXPECT_EQ(r.options->fps, 30);
    EXPECT_FALSE(r.options->quiet);

    r = parse({"--entry", "natural_merge", "--input",
               "2,1,4,3,6,5,8,7,10,9,12,11,14,13,16,15,18,17,20,19,22,21,24,23,26,25", "--speed", "4", "--out",
               "DIR/lesson.gif"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->entry, 14);
    EXPECT_EQ(r.options->input.kind, StartingRow::Kind::Given);
    // The given row swaps each pair of neighbours, so its first, second and last values differ
    // from those of a sorted row: 2, 1 and 25 in place of 1, 2 and 26.
    EXPECT_EQ(r.options->input.values[0], 2);
    EXPECT_EQ(r.options->input.values[1], 1);
    EXPECT_EQ(r.options->input.values[25], 25);
    EXPECT_EQ(r.options->speed, 4.0);

    r = parse({"--entry", "hoare", "--input", "desc", "--fps", "30", "--out", "DIR/hoare.webm"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->entry, 10);
    EXPECT_EQ(r.options->input.kind, StartingRow::Kind::Descending);
    EXPECT_EQ(r.options->out, dir_.path().string() + "/hoare.webm");
    // The probe for writability leaves nothing.
    EXPECT_TRUE(dir_.names().empty());
}

// The other spellings: a value joined by an equals sign, an entry by number, an extension in
// capitals, options in another order. The numbers sit on the limits, which are themselves allowed:
// speed 0.25 and 16, 50 frames for a GIF and 60 for a video.
TEST_F(Options, OtherAcceptedForms) {
    auto r = parse(
        {"--entry=16", "--input=random:3", "--speed=0.25", "--lang=en", "--fps=50", "--quiet", "--out=DIR/x.GIF"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->language, "en");
    EXPECT_EQ(r.options->entry, 16);
    EXPECT_EQ(r.options->input.kind, StartingRow::Kind::Shuffled);
    EXPECT_EQ(r.options->input.shuffles, 3);
    EXPECT_EQ(r.options->speed, 0.25);
    EXPECT_EQ(r.options->fps, 50);
    EXPECT_TRUE(r.options->quiet);

    r = parse({"--out", "DIR/x.webm", "--entry", "1", "--speed", "16", "--fps", "60"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->entry, 1);
    EXPECT_EQ(r.options->input.kind, StartingRow::Kind::Ascending);  // the window's starting row
    EXPECT_EQ(r.options->language, "ru");

    // Help wins over everything else: neither the unknown entry nor the missing --out is reported.
    r = parse({"--entry", "nonsense", "--help"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->help);
}

// A refused command line and its error. In the message DIR stands for the scratch directory and
// LANGUAGES for the shipped languages, since neither is known until the test runs.
struct Bad {
    std::vector<std::string> args;
    const char* message;  // the whole line
};

TEST_F(Options, RefusesBadInputWithOneClearLine) {
    // All but 26, so what is added decides the refusal. Nothing added gives 25 numbers, a wrong
    // count. Adding 25 gives the right count with a repeat. Adding 26 and 1 gives 27 numbers, yet
    // the repeated 1 is reported, not the count. A trailing comma adds an empty item, which is
    // refused as a number.
    const std::string perm25 = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25";
    // The languages the program ships, as a refusal lists them (LANGUAGES below).
    std::string shipped;
    for (const std::string_view l : ShippedLanguages()) shipped += (shipped.empty() ? "" : ", ") + std::string(l);
    // Ranges are tried just past their limits, such as 17 for an entry, 10001 for shuffles and 61
    // for frames. An option name is not taken as the value of the option before it, so --entry
    // followed by --out lacks a value, while -1 is read as a number and refused by range. A line
    // break inside an argument is shown as \x0a, which keeps the error on one line.
    const Bad cases[] = {
        {{"--entry", "quick", "--out", "DIR/a.mp4"},
         "--entry: unknown entry 'quick' (one of bubble, bubble_unbounded, insertion, selection, "
         "shaker, shell, shell_temp, shell_bubble, floyd, hoare, hoare_random, merge, natural_merge, "
         "linear_selection, reverse_merge, or its number in the list)"},
        {{"--entry", "0", "--out", "DIR/a.mp4"}, "--entry: 0 is a separator in the list, not an algorithm"},
        {{"--entry", "12", "--out", "DIR/a.mp4"}, "--entry: 12 is a separator in the list, not an algorithm"},
        {{"--entry", "17", "--out", "DIR/a.mp4"}, "--entry: 17: the list's numbers run from 0 to 16"},
        {{"--entry", "-1", "--out", "DIR/a.mp4"}, "--entry: -1: the list's numbers run from 0 to 16"},
        {{"--entry", "", "--out", "DIR/a.mp4"},
         "--entry: unknown entry '' (one of bubble, bubble_unbounded, insertion, selection, shaker, shell, shell_temp, "
         "shell_bubble, floyd, hoare, hoare_random, merge, natural_merge, linear_selection, reverse_merge, or its "
         "number in the list)"},
        {{"--entry", "1", "--input", "sorted", "--out", "DIR/a.mp4"},
         "--input: unknown input 'sorted' (asc, desc, random, random:K, or a permutation of 1..26 "
         "separated by commas)"},
        {{"--entry", "1", "--input", "random:0", "--out", "DIR/a.mp4"},
         "--input: 'random:0': K in random:K must be a whole number from 1 to 10000"},
        {{"--entry", "1", "--input", "random:", "--out", "DIR/a.mp4"},
         "--input: 'random:': K in random:K must be a whole number from 1 to 10000"},
        {{"--entry", "1", "--input", "random:10001", "--out", "DIR/a.mp4"},
         "--input: 'random:10001': K in random:K must be a whole number from 1 to 10000"},
        {{"--entry", "1", "--input", "random:100000000", "--out", "DIR/a.mp4"},
         "--input: 'random:100000000': K in random:K must be a whole number from 1 to 10000"},
        {{"--entry", "1", "--input", perm25, "--out", "DIR/a.mp4"},
         "--input: 25 numbers given; each of 1..26 must appear once"},
        {{"--entry", "1", "--input", perm25 + ",25", "--out", "DIR/a.mp4"},
         "--input: 25 appears twice; each of 1..26 must appear once"},
        {{"--entry", "1", "--input", perm25 + ",27", "--out", "DIR/a.mp4"},
         "--input: '27' is not a number from 1 to 26"},
        {{"--entry", "1", "--input", perm25 + ",26,1", "--out", "DIR/a.mp4"},
         "--input: 1 appears twice; each of 1..26 must appear once"},
        {{"--entry", "1", "--input", perm25 + ",", "--out", "DIR/a.mp4"}, "--input: '' is not a number from 1 to 26"},
        {{"--entry", "1", "--input", "1,,2", "--out", "DIR/a.mp4"}, "--input: '' is not a number from 1 to 26"},
        {{"--entry", "1", "--speed", "0.2", "--out", "DIR/a.mp4"}, "--speed: '0.2' is out of range (0.25 to 16)"},
        {{"--entry", "1", "--speed", "16.5", "--out", "DIR/a.mp4"}, "--speed: '16.5' is out of range (0.25 to 16)"},
        {{"--entry", "1", "--speed", "fast", "--out", "DIR/a.mp4"}, "--speed: 'fast' is not a number"},
        {{"--entry", "1", "--lang", "zxx", "--out", "DIR/a.mp4"},
         "--lang: 'zxx' is not a language of the program (LANGUAGES)"},
        {{"--entry", "1", "--lang", "EN", "--out", "DIR/a.mp4"},
         "--lang: 'EN' is not a language of the program (LANGUAGES)"},
        {{"--entry", "1", "--lang", "en", "--lang", "ru", "--out", "DIR/a.mp4"}, "--lang is given twice"},
        {{"--entry", "1", "--speed", "nan", "--out", "DIR/a.mp4"}, "--speed: 'nan' is not a number"},
        {{"--entry", "1", "--speed", "2x", "--out", "DIR/a.mp4"}, "--speed: '2x' is not a number"},
        {{"--entry", "1", "--fps", "0", "--out", "DIR/a.mp4"}, "--fps 0 is out of range (1 to 60)"},
        {{"--entry", "1", "--fps", "61", "--out", "DIR/a.mp4"}, "--fps 61 is out of range (1 to 60)"},
        {{"--entry", "1", "--fps", "29.97", "--out", "DIR/a.mp4"}, "--fps: '29.97' is not a whole number"},
        {{"--entry", "1", "--fps", "60", "--out", "DIR/a.gif"},
         "--fps 60 is too high for a GIF (at most 50: browsers slow down faster GIF frames)"},
        {{"--entry", "1", "--out", "DIR/a.avi"}, "--out DIR/a.avi: unknown extension (use .mp4, .webm or .gif)"},
        {{"--entry", "1", "--out", "DIR/mp4"}, "--out DIR/mp4: unknown extension (use .mp4, .webm or .gif)"},
        {{"--entry", "1", "--out", "DIR/none/a.mp4"},
         "--out DIR/none/a.mp4: cannot write to the directory 'DIR/none': No such file or directory"},
        {{"--entry", "1", "--out", "/sys/a.mp4"},
         "--out /sys/a.mp4: cannot write to the directory '/sys': Permission denied"},
        {{"--entry", "1", "--out", ""}, "--out needs a file name"},
        {{"--entry", "1"}, "--out is missing: the file to write (see --help)"},
        {{"--out", "DIR/a.mp4"}, "--entry is missing: which algorithm to record (see --help)"},
        {{"--entry"}, "--entry needs a value"},
        {{"--entry", "--out", "DIR/a.mp4"}, "--entry needs a value"},
        {{"--entry", "1", "--entry", "2", "--out", "DIR/a.mp4"}, "--entry is given twice"},
        {{"--entry", "1", "--out", "DIR/a.mp4", "--loud"}, "unknown option '--loud' (see --help)"},
        {{"--entry", "1", "--out", "DIR/a.mp4", "--lo\nud"}, "unknown option '--lo\\x0aud' (see --help)"},
        {{"--entry", "1", "--out", "DIR/a.mp4", "-q"}, "unknown option '-q' (see --help)"},
        {{"--entry", "1", "--out", "DIR/a.mp4", "--quiet=yes"}, "--quiet takes no value"},
        {{"--entry", "1", "--out", "DIR/a.mp4", "extra"}, "unexpected argument 'extra' (see --help)"},
    };
    for (const Bad& c : cases) {
        const auto r = parse(c.args);
        // A copy, because the placeholders are filled in place. A message may name the directory
        // twice, as the one for DIR/none does, so every DIR is replaced here, unlike in parse.
        std::string want = c.message;
        while (want.find("DIR") != std::string::npos) want.replace(want.find("DIR"), 3, dir_.path().string());
        if (want.find("LANGUAGES") != std::string::npos) want.replace(want.find("LANGUAGES"), 9, shipped);
        // Prints the expected line, which tells the cases apart when one is accepted by mistake.
        EXPECT_FALSE(r.options) << want;
        // The whole text must match, so rewording an error, or adding or renaming an entry it
        // lists, means changing the cases above.
        EXPECT_EQ(r.error, want);
    }
    // Refused command lines must leave no file behind either, including those whose --out was good
    // and whose fault lay elsewhere.
    EXPECT_TRUE(dir_.names().empty());
}

TEST_F(Options, HelpNamesEveryOptionAndEntry) {
    const std::string help = HelpText();
    // Looks for fragments, so the help may be reworded freely as long as the options, the limits
    // and the entries' numbers stay. The two entries are searched with their number and two
    // spaces, which ties each name to its place in the list. Each missing fragment is reported by
    // itself.
    for (const char* word :
         {"--entry", "--input", "--speed", "--lang", "ru, en", "--fps", "--out", "--quiet", "--help", "random:K",
          "0.25 to 16", "1 to 60", ".mp4", ".webm", ".gif", "15  linear_selection", "1  bubble"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace varno::record
