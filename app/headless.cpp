// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/headless.h"

#include "app/commands.h"
#include "app/layout.h"
#include "board/board.h"

namespace varno {

namespace {

class PlainListing final : public ListingControl {
public:
    void clear() override { lines_ = 0; }
    void add(const std::string&, bool) override { ++lines_; }
    int count() const override { return lines_; }
    bool checked(int) const override { return false; }
    void select(int) override {}

private:
    int lines_ = 0;
};

}  // namespace

struct HeadlessProgram::Controls {
    std::array<std::unique_ptr<PlainBar>, 81> bars;
    PlainLabel comparisons, exchanges;
    std::array<PlainButton, 9> buttons;
    PlainListing listing;
    PlainWatch watch;
    PlainChooser chooser;
};

HeadlessProgram::HeadlessProgram() : controls_(std::make_unique<Controls>()) {
    varno::Controls ui;
    for (int n = 2; n <= 80; ++n) {
        const layout::BarPlace p = layout::BarAt(n);
        auto& bar = controls_->bars[static_cast<std::size_t>(n)];
        bar = std::make_unique<PlainBar>(p.left, p.top, p.height, p.colour);
        ui.Panel[static_cast<std::size_t>(n)] = bar.get();
    }
    ui.Label8 = &controls_->comparisons;
    ui.Label9 = &controls_->exchanges;
    for (std::size_t b = 1; b <= 8; ++b) ui.Button[b] = &controls_->buttons[b];
    ui.CheckListBox1 = &controls_->listing;
    ui.ValueListEditor1 = &controls_->watch;
    ui.ComboBox1 = &controls_->chooser;
    ctx_ = std::make_unique<Context>(*this, ui);
    FormCreate(*ctx_);
}

HeadlessProgram::~HeadlessProgram() = default;

void HeadlessProgram::processMessages() {
    if (clock_.takeFadeTick()) Timer2Timer(*ctx_);
}

void HeadlessProgram::run(int entry) {
    controls_->chooser.idx = entry;
    Button4Click(*ctx_);
}

void PlaceStartingRow(Context& ctx, const StartingRow& row) {
    switch (row.kind) {
        case StartingRow::Kind::Ascending: Button2Click(ctx); break;
        case StartingRow::Kind::Descending: Button3Click(ctx); break;
        case StartingRow::Kind::Shuffled:
            for (int n = 0; n < row.shuffles; ++n) Button1Click(ctx);
            break;
        case StartingRow::Kind::Given: {
            const bool animate = ctx.Animate;
            ctx.Animate = false;
            for (int i = 0; i < kCols; ++i)
                for (int j = i; j < kCols; ++j)
                    if (ctx.Board[0][j].Value == row.values[static_cast<std::size_t>(i)]) {
                        ExchangeCells(ctx, 0, i, 0, j);
                        break;
                    }
            ctx.Animate = animate;
            break;
        }
    }
}

Micros RunLength(int entry, const StartingRow& row) {
    HeadlessProgram program;
    PlaceStartingRow(program.context(), row);
    const Micros start = program.now();
    program.run(entry);
    return program.now() - start;
}

}  // namespace varno
