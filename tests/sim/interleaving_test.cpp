// SPDX-License-Identifier: GPL-3.0-or-later
// Random sequences of what a user can do, at random moments of random runs.
// After every run the board and the commands must be consistent. A failing
// seed is printed; replay it with VARNO_SEED=<seed>.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>

#include "algorithms/entries.h"
#include "sim/sim.h"

namespace varno {
namespace {

using sim::Sim;
using varno::Command;

// A small generator of our own so a seed replays the same everywhere.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    std::uint32_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return static_cast<std::uint32_t>(s_ >> 11);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::uint64_t s_;
};

const Command kAllButtons[] = {Command::Shuffle, Command::Ascending, Command::Descending,
                               Command::Start,   Command::Finish,    Command::Pause,
                               Command::Next,    Command::Continue,  Command::Back};
constexpr int kButtons = static_cast<int>(std::size(kAllButtons));

sim::Action RandomAction(Dice& d) {
    const int r = d.below(100);
    if (r < 12) return sim::Click{Command::Finish};
    if (r < 28) return sim::Click{Command::Pause};
    if (r < 41) return sim::Click{Command::Next};
    if (r < 54) return sim::Click{Command::Continue};
    if (r < 64) return sim::Click{Command::Back};
    if (r < 82) return sim::Tick{d.below(34), d.chance(70)};
    if (r < 87) return sim::Choose{d.below(19) - 1};
    if (r < 90) return sim::Close{};
    return sim::Click{kAllButtons[d.below(kButtons)]};
}

sim::Trigger RandomMoment(Dice& d) {
    switch (d.below(4)) {
        case 0: return sim::AtCall{1 + d.below(1 << (1 + d.below(16)))};
        case 1: return sim::AtAnnouncement{d.below(34), 1 + d.below(d.chance(50) ? 3 : 60)};
        case 2: return sim::AtWait{1 + d.below(4)};
        default: return sim::AtTime{d.below(1 << (1 + d.below(20)))};
    }
}

// One program start with up to three runs. Returns "" or what went wrong.
std::string Interleave(std::uint64_t seed) {
    Dice d(seed);
    Sim s;
    std::ostringstream bad;
    const int runs = 1 + d.below(3);
    for (int run = 0; run < runs && !s.closed(); ++run) {
        // Between runs: presets and stepping clicks, whose flags carry over.
        for (int n = d.below(4); n > 0; --n) {
            const Command b = kAllButtons[d.below(kButtons)];
            if (b != Command::Start) s.click(b);
        }
        if (s.closed()) break;
        const int entry = 1 + d.below(kEntryCount - 1);
        if (RoutineFor(entry) == nullptr) continue;
        s.choose(entry);
        const long long start = s.nowMs();
        for (int n = d.below(10); n > 0; --n) {
            sim::Trigger when = RandomMoment(d);
            if (auto* t = std::get_if<sim::AtTime>(&when)) t->ms += start;
            if (auto* c = std::get_if<sim::AtCall>(&when)) c->n += s.messageCalls();
            s.at(when, RandomAction(d));
        }
        // The user gives up on any run after a while, as a user would.
        const long finishesBefore = s.finishes();
        s.at(sim::AtTime{start + 1 + d.below(600 * 1000)}, sim::Click{Command::Finish});
        s.setTimeLimit(start + 2LL * 3600 * 1000);
        s.clearLog();
        s.click(Command::Start);
        const bool finished = s.finishes() > finishesBefore;

        if (finished && s.program().trace.waitsBegun > s.waitsAtLastFinish()) bad << "a wait began after Finish; ";
        if (s.hung()) bad << "run " << run << " of entry " << entry << " hung; ";
        if (!s.sortedAndTidy()) bad << "entry " << entry << " ended unsorted or untidy; ";
        if (auto p = s.boardProblems(); !p.empty()) bad << "entry " << entry << ": " << p;
        if (s.program().trace.waitDepth != 0) bad << "a wait outlived its run; ";
        if (s.program().mode.shown() == finished)
            bad << "animated " << s.program().mode.shown() << " after a run finished=" << finished << "; ";
        if (!s.enabled(Command::Start) || !s.enabled(Command::Shuffle) || !s.enabled(Command::Ascending) ||
            !s.enabled(Command::Descending))
            bad << "Start or a preset left disabled; ";
        if (s.enabled(Command::Finish)) bad << "Finish left enabled; ";
        if (finished && (s.comparisons() != "???" && s.comparisons() != "0"))
            bad << "counters after Finish: " << s.comparisons() << "; ";
        auto decimal = [](const std::string& t) {
            return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
        };
        if (!finished && !(decimal(s.comparisons()) && decimal(s.exchanges())))
            bad << "counters " << s.comparisons() << "/" << s.exchanges() << " after an unfinished run; ";
        // Next and Continue are only ever switched together; Back only at a stop.
        if (s.enabled(Command::Next) != s.enabled(Command::Continue)) bad << "Next and Continue disagree; ";
        if (s.enabled(Command::Back)) bad << "Back left enabled at rest; ";
        if (!bad.str().empty()) {
            bad << "(seed " << seed << ", run " << run << ", entry " << entry << ")";
            return bad.str();
        }
        // What did not happen in this run does not carry over to the next.
        s.dropPending();
    }
    return "";
}

TEST(Interleavings, EveryRunEndsConsistentWhateverTheUserDoes) {
    long count = 20000;
    std::uint64_t first = 1;
    if (const char* n = std::getenv("VARNO_INTERLEAVINGS")) count = std::atol(n);
    if (const char* f = std::getenv("VARNO_FIRST_SEED")) first = std::strtoull(f, nullptr, 10);
    if (const char* seed = std::getenv("VARNO_SEED")) first = std::strtoull(seed, nullptr, 10), count = 1;
    for (long k = 0; k < count; ++k) {
        const std::string problem = Interleave(first + static_cast<std::uint64_t>(k));
        ASSERT_EQ(problem, "") << "replay with VARNO_SEED=" << first + static_cast<std::uint64_t>(k);
    }
}

}  // namespace
}  // namespace varno
