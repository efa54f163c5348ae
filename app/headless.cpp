#include "app/headless.h"

#include "app/commands.h"
#include "app/layout.h"
#include "board/board.h"

namespace varno {

namespace {

class PlainBar final : public BarControl {
public:
    PlainBar(int x, int y, int h) : x_(x), y_(y), h_(h) {}
    int left() const override { return x_; }
    int top() const override { return y_; }
    int height() const override { return h_; }
    void setLeft(int x) override { x_ = x; }
    void setTop(int y) override { y_ = y; }
    void setColour(Colour) override {}

private:
    int x_, y_, h_;
};

class PlainLabel final : public LabelControl {
public:
    std::string caption() const override { return text_; }
    void setCaption(const std::string& t) override { text_ = t; }

private:
    std::string text_ = "0";
};

class PlainButton final : public ButtonControl {
public:
    bool enabled() const override { return on_; }
    void setEnabled(bool on) override { on_ = on; }

private:
    bool on_ = true;
};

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

class PlainWatch final : public WatchControl {
public:
    void clear() override { rows_.clear(); }
    int rows() const override { return static_cast<int>(rows_.size()); }
    std::string name(int row) const override { return rows_.at(static_cast<std::size_t>(row)).first; }
    void setValue(int row, const std::string& t) override { rows_.at(static_cast<std::size_t>(row)).second = t; }
    void append(const std::string& n, const std::string& t) override { rows_.emplace_back(n, t); }

private:
    std::vector<std::pair<std::string, std::string>> rows_;
};

class PlainChooser final : public ChooserControl {
public:
    int index() const override { return idx; }
    int idx = -1;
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
        bar = std::make_unique<PlainBar>(p.left, p.top, p.height);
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
