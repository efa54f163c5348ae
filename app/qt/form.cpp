// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/form.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string_view>

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "algorithms/entries.h"
#include "app/commands.h"
#include "app/layout.h"
#include "app/qt/appearance.h"
#include "app/qt/icon.h"
#include "board/board.h"
#include "tracer/tracer.h"

namespace varno {

namespace {
QString ToQ(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Rows of a fixed height, as the classic list controls draw them, whatever
// the style would prefer.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    FixedRowDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

// The listing highlights its current line, greyed declarations included:
// the selection model refuses to select a disabled item, yet the tracer may
// point at any line.
class ListingDelegate final : public FixedRowDelegate {
public:
    using FixedRowDelegate::FixedRowDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        FixedRowDelegate::initStyleOption(option, index);
        const auto* view = qobject_cast<const QAbstractItemView*>(option->widget);
        if (view && view->currentIndex() == index) option->state |= QStyle::State_Selected;
    }
};

// Qt must never see an exception from the logic. It is reported with what
// was running, and the window goes on (the commands restore their buttons
// themselves).
template <class F>
void Guarded(const char* what, F&& f) noexcept {
    try {
        f();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "varno: %s failed: %s\n", what, e.what());
    } catch (...) {
        std::fprintf(stderr, "varno: %s failed\n", what);
    }
}

QPushButton* MakeButton(QWidget* parent, const layout::Control& c) {
    auto* b = new QPushButton(ToQ(c.caption), parent);
    // No button answers Enter: the window has no default button.
    b->setAutoDefault(false);
    b->setDefault(false);
    if (!c.hint.empty()) b->setToolTip(ToQ(c.hint));
    return b;
}

QComboBox* MakeChooser(QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    combo->setFont(ChooserFont());
    combo->setItemDelegate(new FixedRowDelegate(13, combo));
    for (const Entry& e : kEntries) combo->addItem(ToQ(e.caption));
    combo->setCurrentIndex(-1);
    return combo;
}

QTableWidget* MakeWatch(QWidget* parent) {
    auto* table = new QTableWidget(0, 2, parent);
    table->setHorizontalHeaderLabels({QStringLiteral("Имя"), QStringLiteral("Значение")});
    table->setColumnWidth(0, 44);
    table->setColumnWidth(1, 297);
    table->verticalHeader()->hide();
    // Rows as dense as the classic value list's, so a routine's variables
    // fit without scrolling.
    table->verticalHeader()->setMinimumSectionSize(0);
    table->verticalHeader()->setDefaultSectionSize(18);
    table->setFrameStyle(QFrame::Box | QFrame::Plain);
    table->setLineWidth(1);
    // For reading only: a renamed variable would no longer be found by the
    // routine's next update, which would add a second row of that name.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the watch for the next control instead of walking its cells.
    table->setTabKeyNavigation(false);
    return table;
}

QListWidget* MakeListing(QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setFont(ListingFont());
    list->setItemDelegate(new ListingDelegate(14, list));
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}
}  // namespace

TForm1::TForm1(VirtualClock* virtualClock, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      toolkit_(
          this, virtualClock, [this] { Guarded("the fade tick", [&] { Timer2Timer(*ctx_); }); },
          [this] { return !ctx_->Paused && AnyLit(*ctx_); }) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ToQ(layout::kCaption));
    setWindowIcon(ProgramIcon());
    setFixedSize(layout::kClientWidth, layout::kClientHeight);
    setFont(WindowFont());

    buildControls();
    bindControls();
    setFocusOrder();
    centreOnScreen();

    Guarded("setting up the board", [&] { FormCreate(*ctx_); });
    bindHandlers();
    nameControls();
    describeBars();
    toolkit_.setBeforeMessages([this] { describeBars(); });
    toolkit_.startFading();
}

TForm1::~TForm1() = default;

void TForm1::buildControls() {
    QFrame* barArea = nullptr;
    for (const layout::Control& c : layout::kControls) {
        QWidget* parent = c.parent == layout::Parent::BarArea ? static_cast<QWidget*>(barArea) : this;
        QWidget* w = nullptr;
        switch (c.kind) {
            case layout::Kind::Panel: {
                auto* frame = new QFrame(parent);
                frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
                frame->setLineWidth(1);
                barArea = frame;
                w = frame;
                break;
            }
            case layout::Kind::Label: {
                auto* label = new QLabel(ToQ(c.caption), parent);
                label->setObjectName(ToQ(c.name));
                label->move(c.left, c.top);
                label->adjustSize();
                continue;
            }
            case layout::Kind::Button: w = MakeButton(parent, c); break;
            case layout::Kind::Combo: w = MakeChooser(parent); break;
            case layout::Kind::Watch: w = MakeWatch(parent); break;
            case layout::Kind::Listing: w = MakeListing(parent); break;
        }
        w->setObjectName(ToQ(c.name));
        w->setGeometry(c.left, c.top, c.width, c.height);
    }

    // Made after the labels so a gliding bar passes over a caption, never
    // under it.
    for (int n = 2; n <= 80; ++n) {
        const layout::BarPlace place = layout::BarAt(n);
        auto* frame = new BarFrame(barArea);
        frame->setObjectName(QStringLiteral("Panel%1").arg(n));
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(1);
        frame->setGeometry(place.left, place.top, layout::kBarWidth, place.height);
        bars_[static_cast<std::size_t>(n)] = std::make_unique<QtBar>(frame, place.colour);
    }
}

void TForm1::bindControls() {
    Controls ui;
    for (int n = 2; n <= 80; ++n) ui.Panel[static_cast<std::size_t>(n)] = bars_[static_cast<std::size_t>(n)].get();
    label8_ = std::make_unique<QtLabel>(findChild<QLabel*>(QStringLiteral("Label8")));
    label9_ = std::make_unique<QtLabel>(findChild<QLabel*>(QStringLiteral("Label9")));
    ui.Label8 = label8_.get();
    ui.Label9 = label9_.get();
    for (int n = 1; n <= 8; ++n) {
        auto& b = buttons_[static_cast<std::size_t>(n)];
        b = std::make_unique<QtButton>(findChild<QPushButton*>(QStringLiteral("Button%1").arg(n)));
        ui.Button[static_cast<std::size_t>(n)] = b.get();
    }
    listing_ = std::make_unique<QtListing>(findChild<QListWidget*>(QStringLiteral("CheckListBox1")));
    watch_ = std::make_unique<QtWatch>(findChild<QTableWidget*>(QStringLiteral("ValueListEditor1")));
    chooser_ = std::make_unique<QtChooser>(findChild<QComboBox*>(QStringLiteral("ComboBox1")));
    ui.CheckListBox1 = listing_.get();
    ui.ValueListEditor1 = watch_.get();
    ui.ComboBox1 = chooser_.get();
    ctx_ = std::make_unique<Context>(toolkit_, ui);
}

void TForm1::bindHandlers() {
    using Handler = void (*)(Context&);
    struct Command {
        Handler handler;
        const char* what;  // as a report of a failure names it
    };
    static constexpr std::array<Command, 9> kClick{{{nullptr, ""},
                                                    {Button1Click, "the random order (<>)"},
                                                    {Button2Click, "the ascending order (<<)"},
                                                    {Button3Click, "the descending order (>>)"},
                                                    {Button4Click, "Start"},
                                                    {Button5Click, "Finish"},
                                                    {Button6Click, "Pause"},
                                                    {Button7Click, "Next"},
                                                    {Button8Click, "Continue"}}};
    for (int n = 1; n <= 8; ++n) {
        const Command c = kClick[static_cast<std::size_t>(n)];
        auto* b = findChild<QPushButton*>(QStringLiteral("Button%1").arg(n));
        connect(b, &QPushButton::clicked, this, [this, c] {
            Guarded(c.what, [&] { c.handler(*ctx_); });
            // Continue after a run stepped to its end lets highlights fade again.
            toolkit_.resumeFading();
        });
    }
}

void TForm1::setFocusOrder() {
    QWidget* prev = nullptr;
    for (std::string_view name : layout::kTabOrder) {
        QWidget* w = findChild<QWidget*>(ToQ(name));
        if (prev) setTabOrder(prev, w);
        prev = w;
    }
}

void TForm1::centreOnScreen() {
    const QScreen* s = screen();
    if (!s) return;
    const QRect avail = s->availableGeometry();
    // On a screen smaller than the window keep the title bar reachable.
    const int x = std::max(avail.left(), avail.left() + (avail.width() - width()) / 2);
    const int y = std::max(avail.top(), avail.top() + (avail.height() - height()) / 2);
    move(x, y);
}

void TForm1::nameControls() {
    // Controls without a caption of their own are named for screen readers
    // after the label that stands beside them.
    const std::pair<const char*, const char*> names[] = {
        {"ComboBox1", "Выбор сортировки"}, {"ValueListEditor1", "Переменные"},
        {"CheckListBox1", "Код процедуры"}, {"Panel1", "Массивы"},
    };
    for (const auto& [object, name] : names)
        if (QWidget* w = findChild<QWidget*>(QString::fromUtf8(object))) w->setAccessibleName(QString::fromUtf8(name));
}

void TForm1::describeBars() {
    // A bar's accessible name says where it stands and what it holds, so a
    // screen reader can follow a run. Only changed slots are renamed: this
    // runs before every message processing.
    static const char* const kRowNames[] = {"Сортируемый массив", "Дополнительный массив №1",
                                            "Дополнительный массив №2"};
    std::size_t slot = 0;
    // The place is worded only for a slot that changed: this runs many
    // times a second while a run waits.
    auto describe = [&](const Cell& c, auto&& place) {
        auto& last = described_[slot++];
        if (last.first == c.Bar && last.second == c.Value) return;
        last = {c.Bar, c.Value};
        const QString what = c.Value ? QStringLiteral("значение %1").arg(c.Value) : QStringLiteral("пусто");
        static_cast<QtBar*>(c.Bar)->frame()->setAccessibleName(place() + QStringLiteral(", ") + what);
    };
    const Context& ctx = *ctx_;
    for (int r = 0; r < kRows; ++r)
        for (int i = 0; i < kCols; ++i)
            describe(ctx.Board[r][i],
                     [&] { return QString::fromUtf8(kRowNames[r]) + QStringLiteral(", позиция %1").arg(i); });
    describe(ctx.TempCell, [] { return QStringLiteral("Временная переменная"); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    // During a run or a preset the logic only notes the request and closes
    // the window itself once the command has returned.
    bool mayClose = true;
    Guarded("closing", [&] { mayClose = CloseRequested(*ctx_); });
    if (mayClose) event->accept();
    else event->ignore();
}

}  // namespace varno
