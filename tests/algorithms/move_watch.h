// SPDX-License-Identifier: GPL-3.0-or-later
// What the sorts that move the bars through the auxiliary rows are watched
// with while they run: every move, and what each pass dealt out and took
// back.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "algorithms/figures.h"
#include "sim/sim.h"

namespace varno {

// Far more moves than any of these sorts needs (16 passes of 52 at most).
inline constexpr std::size_t kRunawayMoves = 52 * 20;

inline std::vector<int> Ascending() {
    std::vector<int> v(26);
    for (int i = 0; i < 26; ++i) v[static_cast<std::size_t>(i)] = i + 1;
    return v;
}

inline std::vector<int> Descending() {
    std::vector<int> v = Ascending();
    std::reverse(v.begin(), v.end());
    return v;
}

inline std::vector<int> Values(const std::vector<int>& row) {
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
        sim::Sim* watched;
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

    explicit MoveWatch(sim::Sim& s) : st_(std::make_shared<State>()) {
        st_->watched = &s;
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
    static std::array<int, 79> Snapshot(sim::Sim& s) {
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
        st->watched->at(sim::AtCall{st->watched->messageCalls() + 1}, sim::Do{[st] { Look(st); }});
    }

    static void Look(const std::shared_ptr<State>& st) {
        if (st->stopped) return;
        State& w = *st;
        const std::array<int, 79> now = Snapshot(*w.watched);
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
            w.exchangesAtPassEnd.push_back(w.watched->exchanges());
        }
    }

    std::shared_ptr<State> st_;
};

inline void Preset(sim::Sim& s, const std::vector<Command>& presets) {
    for (Command b : presets) s.click(b);
}

inline std::vector<int> StartingRow(const std::vector<Command>& presets) {
    if (presets == kDescending) return Descending();
    if (presets == kShuffled) return sim::kFirstShuffle;
    return Ascending();
}

}  // namespace varno
