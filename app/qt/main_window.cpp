// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/main_window.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "algorithms/entries.h"
#include "app/command.h"
#include "app/layout.h"
#include "app/spoken.h"
#include "app/places.h"
#include "app/wiring.h"
#include "app/qt/appearance.h"
#include "app/qt/icon.h"
#include "app/qt/text.h"

namespace varno {

namespace {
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

    // The check box of an executable line gets an outline that stands out
    // from the list in every theme; greyed lines stay as the style greys them.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        FixedRowDelegate::paint(painter, option, index);
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        if (!(opt.features & QStyleOptionViewItem::HasCheckIndicator) || !(opt.state & QStyle::State_Enabled)) return;
        const QWidget* view = opt.widget;
        const QStyle* style = view ? view->style() : QApplication::style();
        const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, view);
        const QPalette::ColorRole behind = (opt.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Base;
        const QColor background = opt.palette.color(behind);
        const QColor text =
            opt.palette.color((opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);
        // The style's own outline: the window colour darkened, as Fusion draws it.
        const QColor styleOutline = opt.palette.color(QPalette::Window).darker(140).lighter(110);
        painter->save();
        painter->setPen(VisibleOutline(styleOutline, background, text));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        painter->restore();
    }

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

QPushButton* MakeButton(QWidget* parent, const layout::Control& c, const Catalogue& texts) {
    auto* b = new QPushButton(ToQ(texts(c.caption)), parent);
    // No button answers Enter: the window has no default button.
    b->setAutoDefault(false);
    b->setDefault(false);
    if (!c.hint.source.empty()) b->setToolTip(ToQ(texts(c.hint)));
    else if (!c.key.empty()) b->setToolTip(ToQ(layout::KeyDescription(texts, c)));
    return b;
}

QComboBox* MakeChooser(QWidget* parent, const Catalogue& texts) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    combo->setFont(ChooserFont());
    combo->setItemDelegate(new FixedRowDelegate(13, combo));
    for (const Entry& e : kEntries) combo->addItem(ToQ(texts(e.caption)));
    combo->setCurrentIndex(-1);
    return combo;
}

QTableWidget* MakeWatch(QWidget* parent, const Catalogue& texts) {
    auto* table = new QTableWidget(0, 2, parent);
    table->setHorizontalHeaderLabels({ToQ(texts(layout::kWatchColumns[0])), ToQ(texts(layout::kWatchColumns[1]))});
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

// Makes the widgets in the layout's order and the adapters the logic sees
// them through.
struct MainWindow::Maker {
    MainWindow& w;
    QFrame* barArea = nullptr;

    QWidget* parentOf(const layout::Control& c) const {
        return c.parent == layout::Parent::BarArea ? static_cast<QWidget*>(barArea) : &w;
    }
    template <class T>
    T* place(T* widget, const layout::Control& c) const {
        widget->setObjectName(ToQ(c.name));
        widget->setGeometry(c.left, c.top, c.width, c.height);
        return widget;
    }

    void frame(const layout::Control& c) {
        auto* frame = new QFrame(parentOf(c));
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(1);
        barArea = place(frame, c);
    }
    LabelControl* label(const layout::Control& c) {
        auto* label = new QLabel(ToQ(w.texts_(c.caption)), parentOf(c));
        label->setObjectName(ToQ(c.name));
        label->move(c.left, c.top);
        label->adjustSize();
        return &w.labels_.emplace_back(label);
    }
    ButtonControl* button(const layout::Control& c) {
        if (c.keyOnly) return &w.keyOnlyButtons_.emplace_back();
        QPushButton* b = place(MakeButton(parentOf(c), c, w.texts_), c);
        w.connectCommand(b, BindingOf(*c.command));
        return &w.buttons_.emplace_back(b);
    }
    ChooserControl* chooser(const layout::Control& c) {
        w.chooser_ = std::make_unique<QtChooser>(place(MakeChooser(parentOf(c), w.texts_), c));
        return w.chooser_.get();
    }
    WatchControl* watch(const layout::Control& c) {
        w.watch_ = std::make_unique<QtWatch>(place(MakeWatch(parentOf(c), w.texts_), c));
        return w.watch_.get();
    }
    ListingControl* listing(const layout::Control& c) {
        w.listing_ = std::make_unique<QtListing>(place(MakeListing(parentOf(c)), c));
        return w.listing_.get();
    }
    BarControl* bar(int row, int index, const layout::BarPlace& p) {
        auto* frame = new BarFrame(barArea);
        frame->setObjectName(ToQ(layout::BarName(row, index)));
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(1);
        frame->setGeometry(p.left, p.top, layout::kBarWidth, p.height);
        return &w.bars_.emplace_back(frame, p.colour);
    }
};

MainWindow::MainWindow(VirtualClock* virtualClock, const StandIns& standIns, QWidget* parent, const Catalogue& texts)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      texts_(texts), toolkit_(
                         this, virtualClock, [this] { Guarded("the fade tick", [&] { program_->fadeTick(); }); },
                         [this] { return program_->fadeHasWork(); }) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(ToQ(texts_(layout::kCaption)));
    setWindowIcon(ProgramIcon());
    setFixedSize(layout::kClientWidth, layout::kClientHeight);
    setFont(WindowFont());

    Maker make{*this};
    program_ = std::make_unique<Program>(toolkit_, MakeControls(make, standIns), texts_);
    connectKeys();
    connectTicks();
    setFocusOrder();
    centreOnScreen();

    nameControls();
    describeBars();
    toolkit_.setBeforeMessages([this] { describeBars(); });
    toolkit_.startFading();
}

MainWindow::~MainWindow() = default;

void MainWindow::connectCommand(QPushButton* button, const CommandBinding& c) {
    connect(button, &QPushButton::clicked, this, [this, c] {
        Guarded(c.what, [&] { Click(*program_, c.command); });
        // Continue after a run stepped to its end lets highlights fade again.
        toolkit_.resumeFading();
    });
}

// A key is a click on its button, nothing while the button is disabled; it
// is held during a pause like any input.
void MainWindow::connectKeys() {
    for (const layout::Control& c : layout::kControls) {
        if (c.key.empty() || !c.command) continue;
        auto* key = new QShortcut(QKeySequence(ToQ(c.key)), this);
        key->setObjectName(ToQ(std::string(c.name) + "Key"));
        const CommandBinding& binding = BindingOf(*c.command);
        connect(key, &QShortcut::activated, this, [this, binding] {
            Guarded(binding.what, [&] { Click(*program_, binding.command); });
            toolkit_.resumeFading();
        });
    }
}

// A line the user ticks or unticks is a breakpoint the tracer keeps; the
// box shows what it keeps.
void MainWindow::connectTicks() {
    auto* list = findChild<QListWidget*>(QStringLiteral("listing"));
    if (!list) return;
    connect(list, &QListWidget::itemChanged, this, [this, list](QListWidgetItem* item) {
        const int line = list->row(item);
        const bool on = item->checkState() == Qt::Checked;
        Guarded("a tick", [&] {
            Tick(*program_, line, on);
            // A box the tracer refuses (a declaration) goes back as it was.
            if (program_->trace.ticked(line) != on) item->setCheckState(on ? Qt::Unchecked : Qt::Checked);
        });
    });
}

void MainWindow::openAt(const Moment& m) {
    Guarded("opening at a stop", [&] { OpenAt(*program_, m); });
    toolkit_.resumeFading();
}

void MainWindow::setFocusOrder() {
    QWidget* prev = nullptr;
    for (std::string_view name : layout::kTabOrder) {
        QWidget* w = findChild<QWidget*>(ToQ(name));
        if (prev) setTabOrder(prev, w);
        prev = w;
    }
}

void MainWindow::centreOnScreen() {
    const QScreen* s = screen();
    if (!s) return;
    const QRect avail = s->availableGeometry();
    // On a screen smaller than the window keep the title bar reachable.
    const int x = std::max(avail.left(), avail.left() + (avail.width() - width()) / 2);
    const int y = std::max(avail.top(), avail.top() + (avail.height() - height()) / 2);
    move(x, y);
}

void MainWindow::nameControls() {
    // Controls without a caption of their own are named for screen readers,
    // most after the label that stands beside them.
    for (const layout::Control& c : layout::kControls)
        if (!c.spoken.source.empty())
            if (QWidget* w = findChild<QWidget*>(ToQ(c.name))) w->setAccessibleName(ToQ(texts_(c.spoken)));
    // A label that shows a value (the counters) is heard with the caption
    // that stands before it, and follows the value.
    for (QtLabel& label : labels_)
        if (const layout::Control* caption = layout::CaptionFor(label.widget()->objectName().toStdString()))
            label.speakAfter(ToQ(texts_(caption->caption)));
}

void MainWindow::describeBars() {
    // A bar's accessible name says where it stands and what it holds, so a
    // screen reader can follow a run.
    barNames_.update(program_->board, texts_);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // During a run or a preset the logic only notes the request and closes
    // the window itself once the command has returned.
    bool mayClose = true;
    Guarded("closing", [&] { mayClose = CloseRequested(*program_); });
    if (mayClose) event->accept();
    else event->ignore();
}

}  // namespace varno
