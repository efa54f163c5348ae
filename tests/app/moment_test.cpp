// SPDX-License-Identifier: GPL-3.0-or-later
// A moment named by words from outside (a link, the window's arguments): a
// stop opens as the stepped run shows it and steps both ways from there,
// the words that name no moment are refused in one line, and the words of
// where the program is open that moment again.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "algorithms/entries.h"
#include "algorithms/hoare_sort.h"
#include "app/moment.h"
#include "app/words.h"
#include "sim/sim.h"

namespace varno {
namespace {

using sim::Drive;
using sim::Sim;

// What a fresh stepped run shows at stop n, its lines ticked as Drive ticks
// them; "" when the run never gets there.
std::string SteppedTo(int entry, const StartingWords& words, long n) {
    Sim s;
    PlaceStartingWords(s.program(), words);
    std::string there;
    Drive(s, entry, [&](Sim& sim, long at) -> std::optional<Command> {
        if (at < n) return Command::Next;
        there = sim.describe();
        return Command::Finish;
    });
    return there;
}

// Every line of the entry's listing that can be stopped at, counted from 1.
std::vector<int> AllStoppable(int entry) {
    std::vector<int> lines;
    const auto listing = ListingFor(entry);
    for (std::size_t n = 0; n < listing.size(); ++n)
        if (listing[n].executable) lines.push_back(static_cast<int>(n) + 1);
    return lines;
}

// A link's stop N is the run at its N-th announced line, as a stepped run
// shows it; Next goes on to N + 1 and Back to N - 1, down to the first line.
TEST(Moment, AStopOpensAsTheSteppedRunShowsItAndStepsBothWays) {
    struct Case {
        const char* entry;
        const char* input;
        long stop;
    };
    const Case cases[] = {
        {"bubble", "desc", 4},      {"insertion", "random", 40},      {"hoare_random", "random:3", 100},
        {"shell_temp", "asc", 17},  {"natural_merge", "random", 500}, {"linear_selection", "desc", 4},
        {"floyd", "random:2", 250}, {"shaker", "desc", 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + c.input + " stop " + std::to_string(c.stop));
        const int entry = EntryIndex(c.entry);
        const StartingWords words{*ParseStartingRow(c.input).value, std::nullopt};
        const Moment m{entry, words, c.stop, AllStoppable(entry)};
        ASSERT_EQ(StopProblem(m), "");
        ASSERT_EQ(TicksProblem(m), "");

        Sim s;
        PlaceStartingWords(s.program(), words);
        s.choose(entry);
        std::vector<std::string> seen;
        s.atEveryWait([&] {
            seen.push_back(std::to_string(s.program().trace.number()) + "\n" + s.describe());
            if (seen.size() == 1) s.click(Command::Next);
            else if (s.enabled(Command::Back) && seen.size() < 5) s.click(Command::Back);
            else {
                s.click(Command::Finish);
                return false;
            }
            return true;
        });
        OpenAt(s.program(), m);
        ASSERT_EQ(seen.size(), 5u);
        const long n = c.stop;
        EXPECT_EQ(seen[0], std::to_string(n) + "\n" + SteppedTo(entry, words, n));
        EXPECT_EQ(seen[1], std::to_string(n + 1) + "\n" + SteppedTo(entry, words, n + 1));
        EXPECT_EQ(seen[2], seen[0]) << "Back from N + 1";
        EXPECT_EQ(seen[3], std::to_string(n - 1) + "\n" + SteppedTo(entry, words, n - 1));
        EXPECT_EQ(seen[4], std::to_string(n - 2) + "\n" + SteppedTo(entry, words, n - 2));
        EXPECT_TRUE(s.sortedAndTidy());
    }
}

TEST(Moment, BackFromALinkedStopWalksDownToTheFirstLineAndNoFurther) {
    const int entry = EntryIndex("insertion");
    const StartingWords words{*ParseStartingRow("desc").value, std::nullopt};
    Sim s;
    PlaceStartingWords(s.program(), words);
    s.choose(entry);
    std::vector<long> stops;
    s.atEveryWait([&] {
        stops.push_back(s.program().trace.number());
        if (s.enabled(Command::Back)) {
            s.click(Command::Back);
            return true;
        }
        s.click(Command::Finish);
        return false;
    });
    OpenAt(s.program(), {entry, words, 6, {}});
    EXPECT_EQ(stops, (std::vector<long>{6, 5, 4, 3, 2, 1}));
}

TEST(Moment, WordsThatNameNoMomentAreRefusedInOneLine) {
    for (const char* stop : {"0", "-1", "abc", "", "3.5", "99999999999999999999", "10000001"}) {
        SCOPED_TRACE(stop);
        const Parsed<long> p = ParseStop(stop);
        EXPECT_FALSE(p.value);
        EXPECT_FALSE(p.error.empty());
        EXPECT_EQ(p.error.find('\n'), std::string::npos);
    }
    EXPECT_EQ(*ParseStop("1").value, 1);

    const int bubble = EntryIndex("bubble");
    const StartingWords desc{*ParseStartingRow("desc").value, std::nullopt};
    const long stops = StopsOfRun(bubble, desc);
    EXPECT_GT(stops, 100);
    EXPECT_EQ(StopProblem({bubble, desc, stops, {}}), "");
    EXPECT_EQ(StopProblem({bubble, desc, stops + 1, {}}),
              "stop: " + std::to_string(stops + 1) + " is past the end of the run of bubble from desc, which has " +
                  std::to_string(stops) + " stops");
    EXPECT_NE(StopProblem({EntryIndex("merge"), desc, 1, {}}).find("which has 0 stops"), std::string::npos);
    EXPECT_EQ(StopProblem({-1, desc, 1, {}}), "stop: needs an entry");

    // Bubble's lines 1 to 3 are declarations; it has 16.
    EXPECT_EQ(TicksProblem({bubble, desc, 1, {4, 16}}), "");
    for (int line : {1, 3, 17, 0}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(TicksProblem({bubble, desc, 1, {4, line}}),
                  "bp: line " + std::to_string(line) + " is not a line a run of bubble can stop at");
    }
    for (const char* lines : {"", "4,", "a", "0", "4;5"}) EXPECT_FALSE(ParseLines(lines).value) << lines;
    EXPECT_EQ(*ParseLines("4,16").value, (std::vector<int>{4, 16}));
    for (const char* seed : {"", "-1", "4294967296", "x"}) EXPECT_FALSE(ParseSeed(seed).value) << seed;
    EXPECT_EQ(*ParseSeed("4294967295").value, 4294967295u);
}

// The words of where the program is name the run and, at a stop, the stop
// and the ticked lines; they open that moment again, the generator's state
// included where the row's words would not give it back.
TEST(Moment, TheWordsOfAMomentOpenItAgain) {
    const int entry = EntryIndex("hoare_random");
    Sim s;
    EXPECT_EQ(MomentQuery(s.program()), "");
    s.click(Command::Shuffle);
    s.click(Command::Shuffle);
    s.run(entry);  // the first run: the generator moves on
    EXPECT_EQ(MomentQuery(s.program()), "entry=hoare_random&input=random:2");
    s.click(Command::Shuffle);
    std::string query, there;
    s.atEveryWait([&] {
        if (s.program().trace.number() < 30) {
            s.click(Command::Next);
            return true;
        }
        query = MomentQuery(s.program());
        there = s.describe();
        s.click(Command::Finish);
        return false;
    });
    s.at(sim::AtCall{1}, sim::Click{Command::Pause});
    s.listing().onSelect = [&](int) {
        s.listing().onSelect = {};
        s.tick(quicksort::kWhileI);
    };
    s.run(entry);
    ASSERT_FALSE(query.empty());
    // Not the third shuffle from the start: the run moved the generator.
    const std::string seed = std::to_string(s.program().history.start->words.seed.value_or(0));
    const std::string input = Words(s.program().history.start->words.row);
    // The address counts the lines from 1.
    EXPECT_EQ(query, "entry=hoare_random&input=" + input + "&seed=" + seed +
                         "&stop=30&bp=" + std::to_string(quicksort::kWhileI + 1));

    EXPECT_NE(input.find(','), std::string::npos) << "the row as values";

    Sim again;
    const StartingWords words{*ParseStartingRow(input).value, *ParseSeed(seed).value};
    PlaceStartingWords(again.program(), words);
    again.choose(entry);
    std::string opened;
    again.atEveryWait([&] {
        opened = again.describe();
        again.click(Command::Finish);
        return false;
    });
    OpenAt(again.program(), {entry, words, 30, *ParseLines("10").value});
    // The same moment, but that this one was stepped from a Pause (its stops
    // before came as they came) and that one opened at it.
    EXPECT_EQ(opened, there);
}

}  // namespace
}  // namespace varno
