// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include <cstdlib>
#include <utility>

namespace varno {

// Keeps the slots' values, bars and lights, and moves the bars to match. Changes go to the cells
// first; the run mode then decides whether a count steps, whether the controls are touched, and
// whether an exchange glides or jumps. Places belong to slots and stay fixed, while a bar travels
// with its cell, so drawing pairs a cell's current bar with its slot's place. A state taken from
// the board can be put back later, even after steps that were not drawn.
Board::Board(Toolkit& toolkit, const RunMode& mode, const BoardViews& views)
    : comparisons(*views.comparisons, mode), exchanges(*views.exchanges, mode), toolkit_(toolkit), mode_(mode),
      places_(views.places), tempPlace_(views.tempPlace) {
    for (int r = 0; r < kRows; ++r)
        for (int i = 0; i < kCols; ++i) {
            rows_[r][i].bar = views.bars[r][i];
            rows_[r][i].value = r == kRowBeingSorted ? i + 1 : 0;
        }
    temp_.bar = views.tempBar;
}

Cell* Board::cellAt(int row, int index) {
    if (row == kTempRow) return &temp_;
    if (row < 0 || row >= kRows || index < 0 || index >= kCols) return nullptr;
    return &rows_[row][index];
}

Colour RestColour(const Cell& c) { return c.value != 0 ? Colour::Red : Colour::Face; }

namespace {
// What a slot shows: yellow while lit, else what it holds.
Colour ShownColour(const Cell& c) { return c.glow > 0 ? Colour::Yellow : RestColour(c); }
}  // namespace

// A request outside the board reads as 0, the same as an empty slot, and is not counted.
std::int32_t Board::countedRead(int row, int index) {
    Cell* c = cellAt(row, index);
    if (!c) return 0;
    if (mode_.counted()) comparisons.step();
    return c->value;
}

void Board::glow(int row, int index, int ticks) {
    Cell* c = cellAt(row, index);
    if (!c || ticks <= 0) return;
    // Stored even when nothing is drawn, so a later draw() can still show the light.
    c->glow = ticks;
    if (!mode_.drawn()) return;
    c->bar->setColour(Colour::Yellow);
    toolkit_.processMessages();
}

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
    c->glow = -1;
    if (!mode_.drawn()) return;
    c->bar->setColour(RestColour(*c));
    toolkit_.processMessages();
}

void Board::dimAll() {
    const bool drawn = mode_.drawn();
    forEachSlot([drawn](Cell& c) {
        c.glow = -1;
        if (drawn) c.bar->setColour(RestColour(c));
    });
    if (drawn) toolkit_.processMessages();
}

void Board::fadeTick() {
    forEachSlot([](Cell& c) {
        if (c.glow > 0) --c.glow;
        // A light of 3 goes 2, 1, then 0, which becomes -1 on the same tick. Cells start at 0, so
        // the first tick settles them too; those at -1 are skipped.
        if (c.glow == 0) {
            c.glow = -1;
            c.bar->setColour(RestColour(c));
        }
    });
}

Micros GlideTick(Micros start, int n) { return start + n * kGlideTickMicros; }

// Tests against -1 rather than for a positive glow, because a cell still at 0 also needs a tick to
// settle it.
bool Board::anyLit() const {
    if (temp_.glow != -1) return true;
    for (const auto& row : rows_)
        for (const Cell& c : row)
            if (c.glow != -1) return true;
    return false;
}

// For dx = 36, n is 6 and f is 7 + 50 / 7 = 14, giving 15 frames. For dx = 0, f is 51. f never
// falls below 14, so exchange() can divide by it.
int GlideFrames(int dx) {
    const int n = std::abs(dx) / 6;
    const int f = (n + 1) + 50 / (n + 1);
    return f + 1;
}

void Board::exchange(int row1, int index1, int row2, int index2) {
    Cell* a = cellAt(row1, index1);
    Cell* b = cellAt(row2, index2);
    if (!a || !b || a == b) return;

    // Value, bar and light change slots together, before any message is processed, so handlers
    // running during the glide already see the finished exchange.
    std::swap(*a, *b);
    // Only the second slot is tested, so a move out of the temporary slot counts when that slot is
    // named first.
    if (mode_.counted() && row2 != kTempRow) exchanges.step();
    if (!mode_.drawn()) return;

    // Slot 1 now holds Q (slot 2's bar) and slot 2 holds P; each bar leaves
    // the place of the slot it stood in.
    const SlotPlace from1 = row1 == kTempRow ? tempPlace_ : places_[row1][index1];
    const SlotPlace from2 = row2 == kTempRow ? tempPlace_ : places_[row2][index2];
    BarControl& p = *b->bar;
    BarControl& q = *a->bar;
    const int xP = from1.left, bP = from1.bottom;
    const int xQ = from2.left, bQ = from2.bottom;

    if (mode_.shown()) {
        const int frames = GlideFrames(xP - xQ);
        const int f = frames - 1;
        // Frames are paced by a steady clock counted from the first one, so
        // the time spent painting is absorbed and a glide lasts its ticks
        // on any machine.
        const Micros start = toolkit_.now();
        for (int g = 0; g <= f; ++g) {
            p.setLeft(((f - g) * xP + g * xQ) / f);
            q.setLeft(((f - g) * xQ + g * xP) / f);
            // Bottoms are interpolated and the height subtracted, since a bar is positioned by its
            // top but stands on its bottom edge. At g = f the division is exact, so the bar lands
            // on its place.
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

BoardState Board::state() const {
    BoardState s;
    std::size_t n = 0;
    s.cells[n++] = temp_;
    for (const auto& row : rows_)
        for (const Cell& c : row) s.cells[n++] = c;
    s.comparisons = comparisons.value();
    s.exchanges = exchanges.value();
    return s;
}

void Board::restore(const BoardState& s) {
    std::size_t n = 0;
    // Same order as state(): temporary slot, then row by row. Bar pointers come back too, so the
    // state must refer to bars that still exist.
    temp_ = s.cells[n++];
    for (auto& row : rows_)
        for (Cell& c : row) c = s.cells[n++];
    comparisons.set(s.comparisons);
    exchanges.set(s.exchanges);
    if (mode_.drawn()) draw();
}

void Board::draw() {
    auto put = [](Cell& c, SlotPlace at) {
        c.bar->setLeft(at.left);
        c.bar->setTop(at.bottom - c.bar->height());
        c.bar->setColour(ShownColour(c));
    };
    put(temp_, tempPlace_);
    for (int r = 0; r < kRows; ++r)
        for (int i = 0; i < kCols; ++i) put(rows_[r][i], places_[r][i]);
    comparisons.draw();
    exchanges.draw();
}

}  // namespace varno
