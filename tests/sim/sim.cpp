// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/sim.h"

#include <algorithm>
#include <sstream>

#include "app/commands.h"
#include "app/layout.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno::sim {

void FakeListing::select(int line) {
    selected = line;
    log.push_back(line);
    ++timesShown[line];
}

Sim::Sim() {
    Controls ui;
    for (int n = 2; n <= 80; ++n) {
        const layout::BarPlace p = layout::BarAt(n);
        bars_[static_cast<std::size_t>(n)] = std::make_unique<FakeBar>(p.left, p.top, p.height, p.colour);
        ui.Panel[static_cast<std::size_t>(n)] = bars_[static_cast<std::size_t>(n)].get();
    }
    ui.Label8 = &label8_;
    ui.Label9 = &label9_;
    for (int b = 1; b <= 8; ++b) ui.Button[static_cast<std::size_t>(b)] = &buttons_[static_cast<std::size_t>(b)];
    ui.CheckListBox1 = &listing_;
    ui.ValueListEditor1 = &watch_;
    ui.ComboBox1 = &chooser_;
    ctx_ = std::make_unique<Context>(*this, ui);
    FormCreate(*ctx_);
}

Sim::~Sim() = default;

bool Sim::due(const Pending& p) const {
    struct Visitor {
        const Sim& s;
        long waitBase;
        bool operator()(const AtTime& t) const { return s.clock_.now() >= t.ms * 1000; }
        bool operator()(const AtCall& c) const { return s.calls_ >= c.n; }
        bool operator()(const AtAnnouncement& a) const { return s.timesAnnounced(a.line) >= a.nth; }
        bool operator()(const AtWait& w) const { return s.ctx_->WaitsBegun >= waitBase + w.nth; }
    };
    return std::visit(Visitor{*this, p.waitBase}, p.when);
}

void Sim::processMessages() {
    ++calls_;
    if (clock_.takeFadeTick()) {
        ++ticks_;
        Timer2Timer(*ctx_);
    }
    if (pending_.empty()) return;
    std::vector<Action> now;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (due(*it)) {
            now.push_back(std::move(it->what));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Action& a : now) perform(a);
}

void Sim::sleep(int ms) {
    clock_.advanceTo(clock_.now() + Micros{ms} * 1000);
    slept_ += ms;
    checkTimeLimit();
}

void Sim::awaitGlideTick(Micros tick) {
    clock_.advanceTo(tick);
    ++glideTicks_;
    checkTimeLimit();
}

void Sim::checkTimeLimit() {
    if (nowMs() > limit_ && !hung_) {
        // Nobody will release this run: finish it so the test ends and fails.
        hung_ = true;
        Button5Click(*ctx_);
    }
}

void Sim::click(Btn b) {
    if (!enabled(b)) return;
    Context& c = *ctx_;
    switch (b) {
        case Btn::Shuffle: Button1Click(c); break;
        case Btn::Ascending: Button2Click(c); break;
        case Btn::Descending: Button3Click(c); break;
        case Btn::Start: Button4Click(c); break;
        case Btn::Finish:
            waitsAtFinish_ = c.WaitsBegun;
            Button5Click(c);
            break;
        case Btn::Pause: Button6Click(c); break;
        case Btn::Next: Button7Click(c); break;
        case Btn::Continue: Button8Click(c); break;
    }
}

void Sim::tick(int line, bool on) {
    if (line < 0 || line >= listing_.count()) return;
    auto& item = listing_.items[static_cast<std::size_t>(line)];
    if (item.enabled) item.checked = on;
}

void Sim::requestClose() {
    if (CloseRequested(*ctx_)) closed_ = true;
}

void Sim::perform(const Action& a) {
    struct Visitor {
        Sim& s;
        void operator()(const Click& c) const { s.click(c.button); }
        void operator()(const Tick& t) const { s.tick(t.line, t.on); }
        void operator()(const Choose& c) const { s.choose(c.entry); }
        void operator()(const Close&) const { s.requestClose(); }
        void operator()(const Do& d) const { d.fn(); }
    };
    std::visit(Visitor{*this}, a);
}

void Sim::idle(long long ms) {
    const Micros end = clock_.now() + ms * 1000;
    while (clock_.now() < end) {
        processMessages();
        clock_.advanceTo(std::min(end, clock_.now() + 10'000));
    }
    processMessages();
}

void Sim::run(int entry) {
    clearLog();
    choose(entry);
    click(Btn::Start);
}

void Sim::at(Trigger when, Action what) { pending_.push_back({when, std::move(what), ctx_->WaitsBegun}); }

void Sim::atEveryWait(std::function<bool()> what) {
    at(AtWait{1}, Do{[this, what] {
           if (what()) atEveryWait(what);
       }});
}

std::vector<int> Sim::row(int r) {
    std::vector<int> out;
    for (int i = 0; i < kCols; ++i) out.push_back(ctx_->Board[r][i].Value);
    return out;
}

std::optional<std::string> Sim::watch(const std::string& name) const {
    for (const auto& [n, v] : watch_.all())
        if (n == name) return v;
    return std::nullopt;
}

long Sim::timesAnnounced(int line) const {
    auto it = listing_.timesShown.find(line);
    return it == listing_.timesShown.end() ? 0 : it->second;
}

void Sim::clearLog() {
    listing_.log.clear();
    listing_.timesShown.clear();
}

FakeBar& Sim::barOf(int row, int index) {
    Cell* c = CellAt(*ctx_, row, index);
    return *static_cast<FakeBar*>(c->Bar);
}

std::string Sim::boardProblems() {
    std::ostringstream out;
    std::array<int, 27> seen{};
    auto visit = [&](Cell& c, int left, int bottom, const char* where, int index) {
        if (c.Value < 0 || c.Value > 26) {
            out << where << index << ": value " << c.Value << "; ";
            return;
        }
        ++seen[static_cast<std::size_t>(c.Value)];
        auto& bar = *static_cast<FakeBar*>(c.Bar);
        const int h = c.Value ? 8 * c.Value + 1 : layout::kEmptyHeight;
        if (bar.height() != h) out << where << index << ": bar height " << bar.height() << "; ";
        if (bar.left() != left || bar.bottom() != bottom)
            out << where << index << ": bar at " << bar.left() << "," << bar.bottom() << " not " << left << ","
                << bottom << "; ";
        const Colour want = c.Glow > 0 ? Colour::Yellow : RestColour(c);
        if (bar.colour() != want) out << where << index << ": colour does not match glow; ";
    };
    const layout::SlotPlace temp = layout::PlaceOf(-1, 0);
    visit(ctx_->TempCell, temp.left, temp.bottom, "temp", 0);
    const char* names[3] = {"row0:", "row1:", "row2:"};
    for (int r = 0; r < kRows; ++r)
        for (int i = 0; i < kCols; ++i) {
            const layout::SlotPlace p = layout::PlaceOf(r, i);
            visit(ctx_->Board[r][i], p.left, p.bottom, names[r], i);
        }
    if (seen[0] != 53) out << "empty slots " << seen[0] << "; ";
    for (int v = 1; v <= 26; ++v)
        if (seen[static_cast<std::size_t>(v)] != 1) out << "value " << v << " seen " << seen[static_cast<std::size_t>(v)] << " times; ";
    return out.str();
}

bool Sim::sortedAndTidy() {
    for (int i = 0; i < kCols; ++i)
        if (ctx_->Board[0][i].Value != i + 1 || ctx_->Board[1][i].Value != 0 || ctx_->Board[2][i].Value != 0)
            return false;
    return ctx_->TempCell.Value == 0;
}

}  // namespace varno::sim
