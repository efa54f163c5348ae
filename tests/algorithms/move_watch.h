// SPDX-License-Identifier: GPL-3.0-or-later
// The sorts that move the bars through the auxiliary rows, watched while they
// run: every move, every pass end, Finish at chosen moments, and how the
// entries without a listing leave the tracer alone.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "algorithms/entries.h"
#include "algorithms/linear_selection.h"
#include "algorithms/natural_merge.h"
#include "algorithms/selection.h"

#include "board/board.h"
#include "sim/sim.h"

namespace varno {
namespace {

using sim::AtCall;
using sim::AtWait;
using sim::Click;
using sim::Do;
using sim::Sim;
using varno::Command;

const int kMerge = EntryIndex("merge");
const int kNaturalMerge = EntryIndex("natural_merge");
const int kLinearSelection = EntryIndex("linear_selection");
const int kReverseMerge = EntryIndex("reverse_merge");
// of one 64 Hz tick each. Anything beyond that is a pause the silent run should not make.
constexpr long long kLongestGlideMs = (102 * kGlideTickMicros + 999) / 1000;

// Far more moves than any of these sorts needs (16 passes of 52 at most).
constexpr std::size_t kRunawayMoves = 52 * 20;

std::vector<int> Ascending() {
    std::vector<int> v(26);
    for (int i = 0; i < 26; ++i) v[static_cast<std::size_t>(i)] = i + 1;
    return v;
}

std::vector<int> Descending() {
    std::vector<int> v = Ascending();
    std::reverse(v.begin(), v.end());
    return v;
}

std::vector<int> Values(const std::vector<int>& row) {
    std::vector<int> out;
    for (int v : row)
        if (v != 0) out.push_back(v);
    return out;
}

struct Move {
    int row, index;  // the auxiliary slot
    bool intoRow0;   // a take back into row 0, else a deal out of it
    int value;
};

// Looks at the board at every message processing from now on. Exchanges
// process messages at least once each and change the board before they do, so
// every move is seen on its own: it must carry one value between row 0 and an
// empty slot of an auxiliary row, or the reverse. A pass begins when a full
// row 0 gives up a value and ends when row 0 is full again.
class MoveWatch {
public:
    struct State {
        Sim* sim;
        std::array<int, 79> last{};
        std::vector<Move> moves;
        std::vector<std::string> faults;
        std::vector<std::vector<int>> before;          // row 0 as each pass began
        std::vector<std::vector<int>> dealt1, dealt2;  // rows 1 and 2 once row 0 was emptied
        std::vector<std::vector<int>> merged;          // row 0 at each pass end
        std::vector<std::string> exchangesAtPassEnd;
        std::function<void(std::size_t)> onMove;  // called with the number of moves so far
        bool stopped = false;
    };

    explicit MoveWatch(Sim& s) : st_(std::make_shared<State>()) {
        st_->sim = &s;
        st_->last = Snapshot(s);
        Schedule(st_);
    }
    ~MoveWatch() { st_->stopped = true; }
    MoveWatch(const MoveWatch&) = delete;
    MoveWatch& operator=(const MoveWatch&) = delete;

    State& operator*() { return *st_; }
    State* operator->() { return st_.get(); }
    std::size_t passes() const { return st_->before.size(); }
    std::string faults() const {
        std::string all;
        for (const auto& f : st_->faults) all += f + "\n";
        return all;
    }

private:
    static std::array<int, 79> Snapshot(Sim& s) {
        std::array<int, 79> a{};
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < 26; ++i) a[static_cast<std::size_t>(r * 26 + i)] = s.program().board.at(r, i).value;
        a[78] = s.program().board.temp().value;
        return a;
    }
    static std::vector<int> Row(const std::array<int, 79>& a, int r) {
        return {a.begin() + r * 26, a.begin() + r * 26 + 26};
    }
    static int Held(const std::array<int, 79>& a, int r) {
        return static_cast<int>(std::count_if(a.begin() + r * 26, a.begin() + r * 26 + 26, [](int v) { return v; }));
    }

    static void Schedule(const std::shared_ptr<State>& st) {
        st->sim->at(AtCall{st->sim->messageCalls() + 1}, Do{[st] { Look(st); }});
    }

    static void Look(const std::shared_ptr<State>& st) {
        if (st->stopped) return;
        State& w = *st;
        const std::array<int, 79> now = Snapshot(*w.sim);
        std::vector<int> changed;
        for (int n = 0; n < 79; ++n)
            if (now[static_cast<std::size_t>(n)] != w.last[static_cast<std::size_t>(n)]) changed.push_back(n);
        if (!changed.empty()) {
            Record(w, changed, now);
            w.last = now;
            if (w.onMove) w.onMove(w.moves.size());
        }
        Schedule(st);
    }

    static void Record(State& w, const std::vector<int>& changed, const std::array<int, 79>& now) {
        std::ostringstream where;
        where << "after move " << w.moves.size() << ": ";
        const bool shape = changed.size() == 2 && changed[0] < 26 && changed[1] >= 26 && changed[1] < 78;
        if (!shape) {
            where << changed.size() << " slots changed, first " << changed[0];
            w.faults.push_back(where.str());
            return;
        }
        const auto s0 = static_cast<std::size_t>(changed[0]), s1 = static_cast<std::size_t>(changed[1]);
        const bool swapped = now[s0] == w.last[s1] && now[s1] == w.last[s0];
        const bool oneEmpty = (now[s0] == 0) != (now[s1] == 0);
        if (!swapped || !oneEmpty) {
            where << "slots " << changed[0] << " and " << changed[1] << " did not trade a value for an empty slot";
            w.faults.push_back(where.str());
            return;
        }
        const bool take = now[s0] != 0;
        // A routine that never gets row 0 in order would go on for ever: end
        // the test instead.
        if (w.moves.size() >= kRunawayMoves) throw std::runtime_error("the run does not end: " + where.str());
        w.moves.push_back({changed[1] / 26, changed[1] % 26, take, take ? now[s0] : now[s1]});

        const int held = Held(now, 0);
        if (!take && held == 25) w.before.push_back(Row(w.last, 0));
        if (held == 0) {
            w.dealt1.push_back(Row(now, 1));
            w.dealt2.push_back(Row(now, 2));
        }
        if (held == 26) {
            if (Held(now, 1) != 0 || Held(now, 2) != 0)
                w.faults.push_back(where.str() + "pass ended with values aside");
            w.merged.push_back(Row(now, 0));
            w.exchangesAtPassEnd.push_back(w.sim->exchanges());
        }
    }

    std::shared_ptr<State> st_;
};

void Preset(Sim& s, const std::vector<Command>& presets) {
    for (Command b : presets) s.click(b);
}

const std::vector<Command> kFromStart{};
const std::vector<Command> kDescending{Command::Descending};
const std::vector<Command> kShuffled{Command::Shuffle};

std::vector<int> StartingRow(const std::vector<Command>& presets) {
    if (presets == kDescending) return Descending();
    if (presets == kShuffled) return sim::kFirstShuffle;
    return Ascending();
}

// ---------------------------------------------------------------------------
// Passes

struct PassCase {
    const char* name;
    int entry;
    std::vector<Command> presets;
    std::size_t passes;
    int countedPerPass;  // exchange counter growth per pass
};

void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class Passes : public ::testing::TestWithParam<PassCase> {};

TEST_P(Passes, EveryPassDealsAllValuesOutAndTakesThemBack) {
    const PassCase& c = GetParam();
    Sim s;
    Preset(s, c.presets);
    MoveWatch w(s);
    s.run(c.entry);

    EXPECT_EQ(w.faults(), "");
    EXPECT_EQ(w.passes(), c.passes);
    ASSERT_EQ(w->merged.size(), c.passes) << "every pass that began ended";
    EXPECT_EQ(w->moves.size(), 52 * c.passes);
    for (std::size_t p = 0; p < c.passes; ++p)
        EXPECT_EQ(w->exchangesAtPassEnd[p], std::to_string(c.countedPerPass * static_cast<int>(p + 1))) << "pass " << p;
    EXPECT_EQ(w->before.front(), StartingRow(c.presets));
    EXPECT_EQ(w->merged.back(), Ascending());
    for (std::size_t p = 0; p + 1 < c.passes; ++p) EXPECT_NE(w->merged[p], Ascending()) << "pass " << p;
    EXPECT_TRUE(s.sortedAndTidy());
}

std::string PassName(const ::testing::TestParamInfo<PassCase>& info) { return info.param.name; }

const PassCase kPassCases[] = {
    {"Merge_Ascending", kMerge, kFromStart, 1, 52},
    {"Merge_Descending", kMerge, kDescending, 5, 52},
    {"Merge_FirstShuffle", kMerge, kShuffled, 5, 52},
    {"NaturalMerge_Ascending", kNaturalMerge, kFromStart, 1, 52},
    {"NaturalMerge_Descending", kNaturalMerge, kDescending, 16, 52},
    {"NaturalMerge_FirstShuffle", kNaturalMerge, kShuffled, 10, 52},
    // The copy out to row 1 is not counted, only the 26 moves back.
    {"LinearSelection_Ascending", kLinearSelection, kFromStart, 1, 26},
    {"LinearSelection_Descending", kLinearSelection, kDescending, 1, 26},
    {"LinearSelection_FirstShuffle", kLinearSelection, kShuffled, 1, 26},
    {"ReverseMerge_Ascending", kReverseMerge, kFromStart, 1, 52},
    {"ReverseMerge_Descending", kReverseMerge, kDescending, 1, 52},
    {"ReverseMerge_FirstShuffle", kReverseMerge, kShuffled, 11, 52},
};

INSTANTIATE_TEST_SUITE_P(External, Passes, ::testing::ValuesIn(kPassCases), PassName);

// ---------------------------------------------------------------------------
// How the values are dealt out

// How each entry splits row 0 between row 1 and row 2 in pass `pass`,
// checked on every pass of every input.
TEST(External, DealsEachPassAsItsMethodSays) {
    using Rows = std::pair<std::vector<int>, std::vector<int>>;
    struct Case {
        const char* name;
        int entry;
        std::function<Rows(const std::vector<int>& row, std::size_t pass)> split;
    } cases[] = {
        // Runs of a values alternately, a = 1, 2, 4, ... doubling per pass.
        {"merge", kMerge,
         [](const std::vector<int>& row, std::size_t pass) {
             const std::size_t a = std::size_t{1} << pass;
             Rows out;
             for (std::size_t i = 0; i < 26; ++i) ((i / a) % 2 == 0 ? out.first : out.second).push_back(row[i]);
             return out;
         }},
        // Each ascending run whole to one queue, the first to row 1.
        {"natural merge", kNaturalMerge,
         [](const std::vector<int>& row, std::size_t) {
             Rows out;
             bool toOne = true;
             for (std::size_t i = 0; i < 26; ++i) {
                 (toOne ? out.first : out.second).push_back(row[i]);
                 if (i < 25 && row[i] > row[i + 1]) toOne = !toOne;
             }
             return out;
         }},
        // A value greater than its left neighbour to the queue (row 1), any
        // other onto the stack (row 2); the first value always to row 1.
        {"reverse merge", kReverseMerge,
         [](const std::vector<int>& row, std::size_t) {
             Rows out{{row[0]}, {}};
             for (std::size_t i = 1; i < 26; ++i) (row[i - 1] < row[i] ? out.first : out.second).push_back(row[i]);
             return out;
         }},
    };
    for (const Case& c : cases)
        for (const auto& presets : {kFromStart, kDescending, kShuffled}) {
            SCOPED_TRACE(c.name);
            Sim s;
            Preset(s, presets);
            MoveWatch w(s);
            s.run(c.entry);
            ASSERT_EQ(w.faults(), "");
            ASSERT_EQ(w->dealt1.size(), w.passes());
            if (c.entry == kMerge) {
                EXPECT_LE(w.passes(), 5u) << "no pass with runs of 32";
            }
            for (std::size_t p = 0; p < w.passes(); ++p) {
                const Rows want = c.split(w->before[p], p);
                EXPECT_EQ(Values(w->dealt1[p]), want.first) << "pass " << p;
                EXPECT_EQ(Values(w->dealt2[p]), want.second) << "pass " << p;
            }
        }
}

TEST(Merge, AscendingInputAlternatesOddAndEvenValues) {
    Sim s;
    MoveWatch w(s);
    s.run(kMerge);
    ASSERT_EQ(w.passes(), 1u);
    std::vector<int> odd, even;
    for (int v = 1; v <= 26; ++v) (v % 2 ? odd : even).push_back(v);
    EXPECT_EQ(Values(w->dealt1[0]), odd);
    EXPECT_EQ(Values(w->dealt2[0]), even);
}

TEST(NaturalMerge, FirstPassOnDescendingInput) {
    Sim s;
    s.click(Command::Descending);
    MoveWatch w(s);
    s.run(kNaturalMerge);
    ASSERT_GE(w.passes(), 1u);
    std::vector<int> even, odd;
    for (int v = 26; v >= 1; --v) (v % 2 ? odd : even).push_back(v);
    EXPECT_EQ(Values(w->dealt1[0]), even);  // 26, 24, ..., 2
    EXPECT_EQ(Values(w->dealt2[0]), odd);   // 25, 23, ..., 1
    std::vector<int> refilled = odd;
    refilled.insert(refilled.end(), even.begin(), even.end());
    EXPECT_EQ(w->merged[0], refilled);
}

TEST(ReverseMerge, DescendingInputComesBackOffTheStackThen26) {
    Sim s;
    s.click(Command::Descending);
    MoveWatch w(s);
    s.run(kReverseMerge);
    ASSERT_EQ(w.passes(), 1u);
    EXPECT_EQ(Values(w->dealt1[0]), std::vector<int>{26});
    std::vector<int> down = Descending();
    down.erase(down.begin());
    EXPECT_EQ(Values(w->dealt2[0]), down);
    ASSERT_EQ(w->moves.size(), 52u);
    for (int n = 0; n < 26; ++n) {
        const Move& m = w->moves[static_cast<std::size_t>(26 + n)];
        EXPECT_TRUE(m.intoRow0);
        EXPECT_EQ(m.value, n + 1);
        if (n < 25) {
            EXPECT_EQ(m.row, 2);
            EXPECT_EQ(m.index, 24 - n) << "the newest value first";
        } else {
            EXPECT_EQ(m.row, 1);
        }
    }
}

TEST(ReverseMerge, AscendingInputLeavesTheStackUnused) {
    Sim s;
    MoveWatch w(s);
    s.run(kReverseMerge);
    ASSERT_EQ(w.passes(), 1u);
    EXPECT_EQ(Values(w->dealt1[0]), Ascending());
    EXPECT_TRUE(Values(w->dealt2[0]).empty());
}

// ---------------------------------------------------------------------------
// Finish at any moment

struct FinishCase {
    const char* name;
    int entry;
    std::vector<Command> presets;
    std::size_t atMove;    // Finish inside the exchange of this move
    std::size_t passes;    // the run still takes all its passes
    const char* counters;  // what both counters show at the end
};

void PrintTo(const FinishCase& c, std::ostream* os) { *os << c.name; }

class FinishAtAMove : public ::testing::TestWithParam<FinishCase> {};

TEST_P(FinishAtAMove, TheRunCompletesSilentlyWithTheAuxiliaryRowsEmpty) {
    const FinishCase& c = GetParam();
    Sim s;
    Preset(s, c.presets);
    MoveWatch w(s);
    long long finishedAt = -1;
    std::size_t announcedAtFinish = 0;
    w->onMove = [&](std::size_t n) {
        if (n != c.atMove) return;
        s.click(Command::Finish);
        finishedAt = s.nowMs();
        announcedAtFinish = s.announced().size();
    };
    s.run(c.entry);

    ASSERT_EQ(s.finishes(), 1) << "the moment lies within the run";
    EXPECT_EQ(w.faults(), "");
    EXPECT_EQ(w.passes(), c.passes);
    EXPECT_EQ(w->merged.size(), c.passes);
    EXPECT_TRUE(s.sortedAndTidy());
    EXPECT_EQ(s.boardProblems(), "");
    EXPECT_EQ(s.comparisons(), c.counters);
    EXPECT_EQ(s.exchanges(), c.counters);
    EXPECT_EQ(s.announced().size(), announcedAtFinish) << "no line announced after Finish";
    EXPECT_LE(s.nowMs() - finishedAt, kLongestGlideMs) << "only the glide under way finishes its frames";
    EXPECT_FALSE(s.program().mode.shown());
    EXPECT_FALSE(s.enabled(Command::Finish));
    EXPECT_TRUE(s.enabled(Command::Start));
    EXPECT_FALSE(s.hung());
}

std::string FinishName(const ::testing::TestParamInfo<FinishCase>& info) { return info.param.name; }

const FinishCase kFinishCases[] = {
    {"Merge_FirstMove", kMerge, kDescending, 1, 5, "???"},
    {"Merge_LastDeal", kMerge, kDescending, 26, 5, "???"},
    {"Merge_FirstTake", kMerge, kDescending, 27, 5, "???"},
    {"Merge_EndOfPass1", kMerge, kDescending, 52, 5, "???"},
    {"Merge_Pass3", kMerge, kShuffled, 150, 5, "???"},
    {"Merge_LastMove", kMerge, kDescending, 260, 5, "???"},
    {"NaturalMerge_FirstMove", kNaturalMerge, kDescending, 1, 16, "???"},
    {"NaturalMerge_FirstTake", kNaturalMerge, kDescending, 27, 16, "???"},
    {"NaturalMerge_StartOfPass2", kNaturalMerge, kDescending, 53, 16, "???"},
    {"NaturalMerge_Pass8", kNaturalMerge, kDescending, 400, 16, "???"},
    {"NaturalMerge_LastMove", kNaturalMerge, kShuffled, 520, 10, "???"},
    // Moves 1 to 26 are the silent copy: its Finish stays in force, and the
    // counters stay unknown after it, as after any other Finish.
    {"LinearSelection_FirstCopy", kLinearSelection, kDescending, 1, 1, "???"},
    {"LinearSelection_MidCopy", kLinearSelection, kShuffled, 13, 1, "???"},
    {"LinearSelection_LastCopy", kLinearSelection, kFromStart, 26, 1, "???"},
    {"LinearSelection_FirstSelected", kLinearSelection, kDescending, 27, 1, "???"},
    {"LinearSelection_MidSelection", kLinearSelection, kShuffled, 40, 1, "???"},
    {"LinearSelection_LastMove", kLinearSelection, kDescending, 52, 1, "???"},
    {"ReverseMerge_FirstMove", kReverseMerge, kShuffled, 1, 11, "???"},
    {"ReverseMerge_TakeFromStack", kReverseMerge, kDescending, 30, 1, "???"},
    {"ReverseMerge_Pass6", kReverseMerge, kShuffled, 300, 11, "???"},
    {"ReverseMerge_LastMove", kReverseMerge, kShuffled, 572, 11, "???"},
};

INSTANTIATE_TEST_SUITE_P(External, FinishAtAMove, ::testing::ValuesIn(kFinishCases), FinishName);

// Finish while the natural merge waits at a breakpoint, on lines all over the
// listing: the wait ends and the rest of the run is silent.
TEST(NaturalMerge, FinishWhileStoppedOnAnyLine) {
    using namespace natural_merge;
    for (int line : {kRepeat, kSplitFor, kElse, kSwitchQueue, kSplitForEnd, kPushLast, kMergeF, kIfTrueEmpty,
                     kIfFalseEmpty, kIfTrueSmaller, kPopTrue, kPopFalse, kNotSorted, kUntil}) {
        SCOPED_TRACE(line);
        Sim s;
        s.click(Command::Descending);
        MoveWatch w(s);
        // The listing exists once the first value moves; line `line` is met
        // again later in the run.
        s.at(AtCall{s.messageCalls() + 1}, sim::Tick{line});
        int stoppedAt = -1;
        s.at(AtWait{1}, Do{[&] {
                 stoppedAt = s.selectedLine();
                 s.click(Command::Finish);
             }});
        s.run(kNaturalMerge);
        EXPECT_EQ(stoppedAt, line);
        EXPECT_EQ(s.program().trace.waitsBegun, 1);
        EXPECT_EQ(s.selectedLine(), line);
        EXPECT_EQ(s.comparisons(), "???");
        EXPECT_EQ(s.exchanges(), "???");
        EXPECT_EQ(w.faults(), "");
        EXPECT_EQ(w.passes(), 16u);
        EXPECT_TRUE(s.sortedAndTidy());
        EXPECT_EQ(s.boardProblems(), "");
        EXPECT_TRUE(s.enabled(Command::Next));
        EXPECT_TRUE(s.enabled(Command::Continue));
    }
}

// ---------------------------------------------------------------------------
// Linear selection: the silent copy and a pause left from before

struct CopyFinishCase {
    long call;        // which message processing of the run gets the Finish
    int rowOneHolds;  // values moved to row 1 by then
    const char* counters;
    int selectedLine;
};

// The copy's 26 exchanges process messages once each, right after its line
// is announced and before anything else does; the 27th processing of the run
// is the lighting of the first candidate.
TEST(LinearSelection, FinishDuringTheCopyStaysInForce) {
    using namespace linear_selection;
    const CopyFinishCase cases[] = {
        {1, 1, "???", kCopy},
        {13, 13, "???", kCopy},
        {26, 26, "???", kCopy},
        {27, 26, "???", kFirstK},  // already animated again: an ordinary Finish
    };
    for (const CopyFinishCase& c : cases) {
        SCOPED_TRACE(c.call);
        Sim s;
        s.click(Command::Descending);
        const long c0 = s.messageCalls();
        const long long sleptBefore = s.slept();
        int rowOne = -1;
        s.at(AtCall{c0 + c.call}, Do{[&] { rowOne = static_cast<int>(Values(s.row(1)).size()); }});
        s.at(AtCall{c0 + c.call}, Click{Command::Finish});
        s.run(kLinearSelection);

        EXPECT_EQ(s.finishes(), 1);
        EXPECT_EQ(rowOne, c.rowOneHolds);
        EXPECT_EQ(s.comparisons(), c.counters);
        EXPECT_EQ(s.exchanges(), c.counters);
        EXPECT_FALSE(s.program().mode.shown());
        EXPECT_EQ(s.selectedLine(), c.selectedLine);
        EXPECT_EQ(s.announced().back(), c.selectedLine) << "nothing announced after Finish";
        EXPECT_EQ(s.slept(), sleptBefore) << "no probe pauses, no glides";
        EXPECT_EQ(s.watch("i"), "0");
        EXPECT_EQ(s.watch("j"), "0");
        EXPECT_EQ(s.watch("k"), "0");
        EXPECT_TRUE(s.sortedAndTidy());
        EXPECT_EQ(s.boardProblems(), "");
        EXPECT_FALSE(s.enabled(Command::Finish));
        EXPECT_TRUE(s.enabled(Command::Start));
        EXPECT_TRUE(s.enabled(Command::Pause));
        EXPECT_FALSE(s.enabled(Command::Next));
        EXPECT_FALSE(s.enabled(Command::Continue));
        EXPECT_EQ(s.program().trace.waitsBegun, 0);
    }
}

struct ReleaseCase {
    Command button;
    const char* counters[2];  // comparisons, exchanges at the end
    bool animated;
};

// Pause pressed during a run without listing stays set; the next linear
// selection therefore stops at its begin, with the old figures still shown,
// and after its release runs on without another stop.
TEST(LinearSelection, APauseLeftSetStopsAtBeginBeforeTheCountersRestart) {
    const ReleaseCase cases[] = {
        {Command::Next, {"2028", "26"}, true},
        {Command::Continue, {"2028", "26"}, true},
        {Command::Finish, {"0", "0"}, false},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.button));
        Sim s;
        s.at(AtCall{30}, Click{Command::Pause});
        s.run(kMerge);
        ASSERT_TRUE(s.program().trace.paused);
        ASSERT_EQ(s.comparisons(), "76");

        int line = -1;
        std::string counters;
        std::vector<int> row0, row1;
        bool nextAndContinue = false;
        s.at(AtWait{1}, Do{[&] {
                 line = s.selectedLine();
                 counters = s.comparisons() + "/" + s.exchanges();
                 row0 = s.row(0);
                 row1 = s.row(1);
                 nextAndContinue = s.enabled(Command::Next) && s.enabled(Command::Continue);
                 s.click(c.button);
             }});
        s.run(kLinearSelection);

        EXPECT_EQ(line, linear_selection::kBegin);
        EXPECT_EQ(counters, "76/52");
        EXPECT_EQ(row0, Ascending()) << "nothing moved yet";
        EXPECT_EQ(row1, std::vector<int>(26, 0));
        EXPECT_TRUE(nextAndContinue);
        EXPECT_EQ(s.program().trace.waitsBegun, 1) << "no stop after the release";
        EXPECT_FALSE(s.program().trace.paused);
        EXPECT_EQ(s.comparisons(), c.counters[0]);
        EXPECT_EQ(s.exchanges(), c.counters[1]);
        EXPECT_EQ(s.selectedLine(), c.animated ? linear_selection::kEnd : linear_selection::kBegin);
        EXPECT_TRUE(s.sortedAndTidy());
        EXPECT_EQ(s.boardProblems(), "");
    }
}

// ---------------------------------------------------------------------------
// The entries without listing

TEST(NoListing, AnEarlierListingWithItsBreakpointsStaysAndStopsNothing) {
    for (int entry : {kMerge, kReverseMerge}) {
        SCOPED_TRACE(entry);
        Sim s;
        s.run(EntryIndex("selection"));
        s.tick(selection::kIf);
        s.tick(selection::kSwap);
        const auto items = s.listing().items;
        const int selected = s.selectedLine();
        const auto watch = s.watchTable().all();
        ASSERT_FALSE(items.empty());

        s.click(Command::Descending);
        s.run(entry);
        EXPECT_EQ(s.program().trace.waitsBegun, 0);
        EXPECT_TRUE(s.announced().empty());
        EXPECT_EQ(s.selectedLine(), selected);
        EXPECT_EQ(s.watchTable().all(), watch);
        ASSERT_EQ(s.listing().items.size(), items.size());
        for (std::size_t n = 0; n < items.size(); ++n) {
            EXPECT_EQ(s.listing().items[n].text, items[n].text);
            EXPECT_EQ(s.listing().items[n].enabled, items[n].enabled);
            EXPECT_EQ(s.listing().items[n].checked, items[n].checked) << "line " << n;
        }
        EXPECT_TRUE(s.sortedAndTidy());
    }
}

// Pause is enabled by the run's counter reset but stops nothing here; the
// flag it sets outlives the run.
TEST(NoListing, PauseDuringTheRunStaysSetAfterIt) {
    for (int entry : {kMerge, kReverseMerge}) {
        SCOPED_TRACE(entry);
        Sim s;
        s.click(Command::Descending);
        s.at(AtCall{s.messageCalls() + 100}, Click{Command::Pause});
        s.run(entry);
        EXPECT_TRUE(s.program().trace.paused);
        EXPECT_FALSE(s.enabled(Command::Pause));
        EXPECT_EQ(s.program().trace.waitsBegun, 0);
        EXPECT_EQ(s.exchanges(), entry == kMerge ? "260" : "52");
        EXPECT_TRUE(s.sortedAndTidy());
    }
}

// ---------------------------------------------------------------------------
// Listings

struct ListingCase {
    int entry;
    std::size_t lines;
    std::size_t begin;  // the lines before it are declarations
    std::vector<std::string> watchOrder;
    std::vector<std::pair<int, int>> sameText;
};

TEST(Listing, ShapeWatchOrderAndBreakpointsGoneAtTheNextStart) {
    namespace nm = natural_merge;
    const ListingCase cases[] = {
        {kNaturalMerge,
         33,
         nm::kBegin,
         {"f", "i"},
         {{nm::kSplitF, nm::kMergeF},
          {nm::kPushRising, nm::kPushFalling},
          {nm::kSplitForEnd, nm::kMergeForEnd},
          {nm::kPopFalseOnly, nm::kPopFalse},
          {nm::kPopTrueOnly, nm::kPopTrue}}},
        {kLinearSelection, 12, linear_selection::kBegin, {"i", "j", "k"}, {}},
    };
    for (const ListingCase& c : cases) {
        SCOPED_TRACE(c.entry);
        Sim s;
        s.run(c.entry);
        const auto& items = s.listing().items;
        ASSERT_EQ(items.size(), c.lines);
        for (std::size_t n = 0; n < items.size(); ++n) EXPECT_EQ(items[n].enabled, n >= c.begin) << n;
        for (auto [a, b] : c.sameText)
            EXPECT_EQ(items[static_cast<std::size_t>(a)].text, items[static_cast<std::size_t>(b)].text);
        std::vector<std::string> names;
        for (const auto& row : s.watchTable().all()) names.push_back(row.first);
        EXPECT_EQ(names, c.watchOrder);

        for (int n = 0; n < static_cast<int>(c.lines); ++n) s.tick(n);
        s.run(c.entry);
        for (const auto& item : s.listing().items) EXPECT_FALSE(item.checked) << item.text;
        EXPECT_EQ(s.program().trace.waitsBegun, 0);
    }
}

// ---------------------------------------------------------------------------
// Natural merge: the second and third tests of a merge step are reached two ways

struct TwoWayCase {
    int line;
    int popLine;   // the pop that can come right before it
    int testLine;  // the test that can come right before it instead
    std::vector<Command> presets;
};

// A stop on kIfFalseEmpty comes either after a pop from row 2 (row 1 was
// empty) or before the emptiness test of row 2; one on kIfTrueSmaller either
// after a pop from row 1 (row 2 was empty) or before the head comparison. The
// board tells which: slot (0, i) is filled after a pop and still empty before
// one.
TEST(NaturalMerge, BreakpointsOnTheLaterTestsStopOnBothPaths) {
    using namespace natural_merge;
    const TwoWayCase cases[] = {
        {kIfFalseEmpty, kPopFalseOnly, kIfTrueEmpty, kFromStart},
        {kIfTrueSmaller, kPopTrueOnly, kIfFalseEmpty, kFromStart},
        {kIfFalseEmpty, kPopFalseOnly, kIfTrueEmpty, kDescending},
        {kIfTrueSmaller, kPopTrueOnly, kIfFalseEmpty, kDescending},
        {kIfFalseEmpty, kPopFalseOnly, kIfTrueEmpty, kShuffled},
        {kIfTrueSmaller, kPopTrueOnly, kIfFalseEmpty, kShuffled},
    };
    for (const TwoWayCase& c : cases) {
        SCOPED_TRACE(c.line);
        Sim s;
        Preset(s, c.presets);
        s.at(AtCall{s.messageCalls() + 1}, sim::Tick{c.line});
        long afterPop = 0, beforeTest = 0, wrong = 0;
        s.atEveryWait([&] {
            const auto& log = s.announced();
            const int previous = log.size() >= 2 ? log[log.size() - 2] : -1;
            const int i = std::stoi(s.watch("i").value_or("-1"));
            const bool filled = s.program().board.at(0, i).value != 0;
            if (s.selectedLine() == c.line && previous == c.popLine && filled) {
                ++afterPop;
            } else if (s.selectedLine() == c.line && previous == c.testLine && !filled) {
                ++beforeTest;
            } else {
                ++wrong;
            }
            s.click(Command::Continue);
            return true;
        });
        s.run(kNaturalMerge);

        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(afterPop, s.timesAnnounced(c.popLine));
        EXPECT_EQ(afterPop + beforeTest, s.timesAnnounced(c.line));
        EXPECT_EQ(s.program().trace.waitsBegun, s.timesAnnounced(c.line));
        if (c.presets == kFromStart) {
            // Row 2 is always the empty queue: every step tests it, and pops
            // from row 1.
            EXPECT_EQ(afterPop, c.line == kIfTrueSmaller ? 26 : 0);
            EXPECT_EQ(beforeTest, c.line == kIfTrueSmaller ? 0 : 26);

        } else {
            EXPECT_GT(afterPop, 0);
            EXPECT_GT(beforeTest, 0);
        }
        EXPECT_TRUE(s.sortedAndTidy());
    }
}

}  // namespace
}  // namespace varno
