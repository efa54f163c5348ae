// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include <cstdlib>
#include <utility>

namespace varno {

Board::Board(Toolkit& toolkit, const RunMode& mode, const BoardViews& views)
    : comparisons(*views.comparisons), exchanges(*views.exchanges), toolkit_(toolkit), mode_(mode) {
    for (int r = 0; r < kRows; ++r)
        for (int i = 0; i < kCols; ++i) {
            rows_[r][i].bar = views.bars[r][i];
            rows_[r][i].value = r == kSortedRow ? i + 1 : 0;
        }
    temp_.bar = views.tempBar;
}

Cell* Board::cellAt(int row, int index) {
    if (row == kTempRow) return &temp_;
    if (row < 0 || row >= kRows || index < 0 || index >= kCols) return nullptr;
    return &rows_[row][index];
}

Colour RestColour(const Cell& c) { return c.value != 0 ? Colour::Red : Colour::Face; }

std::int32_t Board::read(int row, int index) {
    Cell* c = cellAt(row, index);
    if (!c) return 0;
    if (mode_.animated()) comparisons.step();
    return c->value;
}

void Board::glow(int row, int index, int ticks) {
    Cell* c = cellAt(row, index);
    if (!c || ticks <= 0) return;
    c->bar->setColour(Colour::Yellow);
    c->glow = ticks;
    toolkit_.processMessages();
}

namespace {
void Dim(Cell& c) {
    c.glow = -1;
    c.bar->setColour(RestColour(c));
}
}  // namespace

// The temporary slot first, then index by index, rows 0, 1, 2 within an index.
template <class F>
void Board::forEachSlot(F&& f) {
    f(temp_);
    for (int i = 0; i < kCols; ++i)
        for (int r = 0; r < kRows; ++r) f(rows_[r][i]);
}

void Board::dim(int row, int index) {
    Cell* c = cellAt(row, index);
    if (!c) return;
    Dim(*c);
    toolkit_.processMessages();
}

void Board::dimAll() {
    forEachSlot([](Cell& c) { Dim(c); });
    toolkit_.processMessages();
}

void Board::fadeTick() {
    forEachSlot([](Cell& c) {
        if (c.glow > 0) --c.glow;
        if (c.glow == 0) Dim(c);
    });
}

Micros GlideTick(Micros start, int n) { return start + n * kGlideTickMicros; }

bool Board::anyLit() const {
    if (temp_.glow != -1) return true;
    for (const auto& row : rows_)
        for (const Cell& c : row)
            if (c.glow != -1) return true;
    return false;
}

int GlideFrames(int dx) {
    const int n = std::abs(dx) / 6;
    const int f = (n + 1) + 50 / (n + 1);
    return f + 1;
}

void Board::exchange(int row1, int index1, int row2, int index2) {
    Cell* a = cellAt(row1, index1);
    Cell* b = cellAt(row2, index2);
    if (!a || !b || a == b) return;

    std::swap(*a, *b);
    if (mode_.animated() && row2 != kTempRow) exchanges.step();

    // Slot 1 now holds Q (slot 2's bar) and slot 2 holds P.
    BarControl& p = *b->bar;
    BarControl& q = *a->bar;
    const int xP = p.left(), bP = p.top() + p.height();
    const int xQ = q.left(), bQ = q.top() + q.height();

    if (mode_.animated()) {
        const int frames = GlideFrames(xP - xQ);
        const int f = frames - 1;
        // Frames are paced by a steady clock counted from the first one, so
        // the time spent painting is absorbed and a glide lasts its ticks
        // on any machine.
        const Micros start = toolkit_.now();
        for (int g = 0; g <= f; ++g) {
            p.setLeft(((f - g) * xP + g * xQ) / f);
            q.setLeft(((f - g) * xQ + g * xP) / f);
            p.setTop(((f - g) * bP + g * bQ) / f - p.height());
            q.setTop(((f - g) * bQ + g * bP) / f - q.height());
            toolkit_.processMessages();
            toolkit_.awaitGlideTick(GlideTick(start, g + 1));
        }
    } else {
        p.setLeft(xQ);
        q.setLeft(xP);
        p.setTop(bQ - p.height());
        q.setTop(bP - q.height());
        toolkit_.processMessages();
    }
}

}  // namespace varno
