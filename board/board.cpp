// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <utility>

namespace varno {

void InitBoard(Context& ctx) {
    ctx.Animate = true;
    for (int i = 0; i < kCols; ++i) {
        ctx.Board[0][i].Bar = ctx.ui.Panel[i + 2];
        ctx.Board[1][i].Bar = ctx.ui.Panel[i + 28];
        ctx.Board[2][i].Bar = ctx.ui.Panel[i + 55];
    }
    ctx.TempCell.Bar = ctx.ui.Panel[54];
    for (int i = 0; i < kCols; ++i) {
        ctx.Board[0][i].Value = i + 1;
        ctx.Board[1][i].Value = 0;
        ctx.Board[2][i].Value = 0;
    }
    ctx.TempCell.Value = 0;
}

Cell* CellAt(Context& ctx, int row, int index) {
    if (row == kTempRow) return &ctx.TempCell;
    if (row < 0 || row >= kRows || index < 0 || index >= kCols) return nullptr;
    return &ctx.Board[row][index];
}

Colour RestColour(const Cell& c) { return c.Value != 0 ? Colour::Red : Colour::Face; }

void CountStep(LabelControl& label) {
    const std::string text = label.caption();
    long long v = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || end != last || text.empty()) return;
    if (v == std::numeric_limits<long long>::max()) return;
    label.setCaption(std::to_string(v + 1));
}

std::int32_t ReadCell(Context& ctx, int row, int index) {
    Cell* c = CellAt(ctx, row, index);
    if (!c) return 0;
    if (ctx.Animate) CountStep(*ctx.ui.Label8);
    return c->Value;
}

void GlowCell(Context& ctx, int row, int index, int ticks) {
    Cell* c = CellAt(ctx, row, index);
    if (!c || ticks <= 0) return;
    c->Bar->setColour(Colour::Yellow);
    c->Glow = ticks;
    ctx.tk.processMessages();
}

namespace {
void Dim(Cell& c) {
    c.Glow = -1;
    c.Bar->setColour(RestColour(c));
}

// TempCell first, then index by index, rows 0, 1, 2 within an index.
template <class F>
void ForEachSlot(Context& ctx, F&& f) {
    f(ctx.TempCell);
    for (int i = 0; i < kCols; ++i)
        for (int r = 0; r < kRows; ++r) f(ctx.Board[r][i]);
}
}  // namespace

void DimCell(Context& ctx, int row, int index) {
    Cell* c = CellAt(ctx, row, index);
    if (!c) return;
    Dim(*c);
    ctx.tk.processMessages();
}

void DimAll(Context& ctx) {
    ForEachSlot(ctx, [](Cell& c) { Dim(c); });
    ctx.tk.processMessages();
}

void Timer2Timer(Context& ctx) {
    if (ctx.Paused) return;
    ForEachSlot(ctx, [](Cell& c) {
        if (c.Glow > 0) --c.Glow;
        if (c.Glow == 0) Dim(c);
    });
}

Micros GlideTick(Micros start, int n) { return start + n * kGlideTickMicros; }

bool AnyLit(const Context& ctx) {
    if (ctx.TempCell.Glow != -1) return true;
    for (const auto& row : ctx.Board)
        for (const Cell& c : row)
            if (c.Glow != -1) return true;
    return false;
}

int GlideFrames(int dx) {
    const int n = std::abs(dx) / 6;
    const int f = (n + 1) + 50 / (n + 1);
    return f + 1;
}

void ExchangeCells(Context& ctx, int row1, int index1, int row2, int index2) {
    Cell* a = CellAt(ctx, row1, index1);
    Cell* b = CellAt(ctx, row2, index2);
    if (!a || !b || a == b) return;

    std::swap(*a, *b);
    if (ctx.Animate && row2 != kTempRow) CountStep(*ctx.ui.Label9);

    // Slot 1 now holds Q (slot 2's bar) and slot 2 holds P.
    BarControl& p = *b->Bar;
    BarControl& q = *a->Bar;
    const int xP = p.left(), bP = p.top() + p.height();
    const int xQ = q.left(), bQ = q.top() + q.height();

    if (ctx.Animate) {
        const int frames = GlideFrames(xP - xQ);
        const int f = frames - 1;
        // Frames are paced by a steady clock counted from the first one, so
        // the time spent painting is absorbed and a glide lasts its ticks
        // on any machine.
        const Micros start = ctx.tk.now();
        for (int g = 0; g <= f; ++g) {
            p.setLeft(((f - g) * xP + g * xQ) / f);
            q.setLeft(((f - g) * xQ + g * xP) / f);
            p.setTop(((f - g) * bP + g * bQ) / f - p.height());
            q.setTop(((f - g) * bQ + g * bP) / f - q.height());
            ctx.tk.processMessages();
            ctx.tk.awaitGlideTick(GlideTick(start, g + 1));
        }
    } else {
        p.setLeft(xQ);
        q.setLeft(xP);
        p.setTop(bQ - p.height());
        q.setTop(bP - q.height());
        ctx.tk.processMessages();
    }
}

}  // namespace varno
