// SPDX-License-Identifier: GPL-3.0-or-later
// The window reads right under light and dark desktop palettes alike: every
// caption, counter and button text stands out from what is behind it, read
// from the painted pixels, and empty slots keep the window's own colour,
// also when the palette changes under a shown window.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include <QApplication>
#include <QImage>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

#include "algorithms/entries.h"
#include "app/command.h"
#include "app/layout.h"
#include "app/places.h"
#include "app/qt/icon.h"
#include "harness.h"

namespace varno::guitest {
namespace {

// WCAG 2 relative luminance and contrast ratio.
double Luminance(QRgb c) {
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a text in `area` looks like: the most frequent colour there is what
// is behind it, and the pixel of highest contrast to that is the text. An
// area that shows no text has a contrast near 1.
struct Reading {
    QRgb background = 0;
    QRgb text = 0;
    double contrast = 0;
};

Reading Read(const QImage& shot, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[shot.pixel(x, y)];
    Reading r;
    if (counts.empty()) return r;
    r.background = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                       return a.second < b.second;
                   })->first;
    r.text = r.background;
    r.contrast = 1;
    for (const auto& [colour, n] : counts) {
        const double c = Contrast(colour, r.background);
        if (c > r.contrast) r = {r.background, colour, c};
    }
    return r;
}

std::ostream& operator<<(std::ostream& os, const Reading& r) {
    return os << "text " << QColor(r.text).name().toStdString() << " on " << QColor(r.background).name().toStdString()
              << ", " << r.contrast << ":1";
}

// A desktop colour scheme, roughly as the themes define it; the bevel
// shades are worked out from the button colour.
struct Scheme {
    const char* name;
    QColor window;
    QColor windowText;
    QColor base;
    QColor alternateBase;
    QColor text;
    QColor button;
    QColor buttonText;
    QColor highlight;
    QColor highlightedText;
    QColor disabledText;
    QColor link;
};

const Scheme kBreezeDark{.name = "Breeze Dark",
                         .window = {49, 54, 59},
                         .windowText = {239, 240, 241},
                         .base = {35, 38, 41},
                         .alternateBase = {49, 54, 59},
                         .text = {239, 240, 241},
                         .button = {49, 54, 59},
                         .buttonText = {239, 240, 241},
                         .highlight = {61, 174, 233},
                         .highlightedText = {239, 240, 241},
                         .disabledText = {110, 116, 122},
                         .link = {41, 128, 185}};
const Scheme kAdwaitaDark{.name = "Adwaita dark",
                          .window = {53, 53, 53},
                          .windowText = {238, 238, 236},
                          .base = {45, 45, 45},
                          .alternateBase = {53, 53, 53},
                          .text = {238, 238, 236},
                          .button = {53, 53, 53},
                          .buttonText = {238, 238, 236},
                          .highlight = {21, 83, 158},
                          .highlightedText = {255, 255, 255},
                          .disabledText = {145, 145, 144},
                          .link = {53, 132, 228}};
const Scheme kAdwaitaLight{.name = "Adwaita light",
                           .window = {246, 245, 244},
                           .windowText = {46, 52, 54},
                           .base = {255, 255, 255},
                           .alternateBase = {246, 245, 244},
                           .text = {46, 52, 54},
                           .button = {246, 245, 244},
                           .buttonText = {46, 52, 54},
                           .highlight = {53, 132, 228},
                           .highlightedText = {255, 255, 255},
                           .disabledText = {146, 149, 149},
                           .link = {27, 106, 203}};

QPalette PaletteOf(const Scheme& s) {
    QPalette p;
    const QColor buttonShades[] = {s.button.lighter(150), s.button.lighter(125), s.button.darker(150),
                                   s.button.darker(200), QColor(0, 0, 0)};
    const QPalette::ColorRole shadeRoles[] = {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark,
                                              QPalette::Shadow};
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = g == QPalette::Disabled;
        p.setColor(g, QPalette::Window, s.window);
        p.setColor(g, QPalette::WindowText, off ? s.disabledText : s.windowText);
        p.setColor(g, QPalette::Base, off ? s.window : s.base);
        p.setColor(g, QPalette::AlternateBase, s.alternateBase);
        p.setColor(g, QPalette::Text, off ? s.disabledText : s.text);
        p.setColor(g, QPalette::Button, s.button);
        p.setColor(g, QPalette::ButtonText, off ? s.disabledText : s.buttonText);
        p.setColor(g, QPalette::BrightText, Qt::white);
        p.setColor(g, QPalette::Highlight, off ? s.disabledText : s.highlight);
        p.setColor(g, QPalette::HighlightedText, s.highlightedText);
        p.setColor(g, QPalette::ToolTipBase, s.base);
        p.setColor(g, QPalette::ToolTipText, s.text);
        p.setColor(g, QPalette::PlaceholderText, s.disabledText);
        p.setColor(g, QPalette::Link, s.link);
        p.setColor(g, QPalette::LinkVisited, s.link.darker(120));
        for (int i = 0; i < 5; ++i) p.setColor(g, shadeRoles[i], buttonShades[i]);
    }
    return p;
}

constexpr double kLeast = 4.5;

class ContrastTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = QApplication::palette(); }
    void TearDown() override {
        window.reset();
        QApplication::setPalette(saved_);
    }

    void show() {
        window = std::make_unique<MainWindow>(&clock.time);
        clock.attach(*window);
        window->show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(window->windowHandle() && window->windowHandle()->isExposed());
    }

    QRect onWindow(const QWidget* w, const QRect& r) const {
        return r.translated(w->mapTo(window.get(), QPoint(0, 0)));
    }

    // Captions, counters, button texts and row captions against what is
    // behind them, and the slots and bars, all from one picture.
    void expectReadable(const Scheme& s) {
        SCOPED_TRACE(s.name);
        const QRgb face = s.window.rgb();
        EXPECT_EQ(window->palette().color(QPalette::Window).rgb(), face);
        // A bar that the logic lights up, to see the yellow as well.
        window->program().board.glow(0, 1, 1);
        QCoreApplication::processEvents();
        const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.size(), window->size());

        for (const layout::Control& c : layout::kControls) {
            if (c.keyOnly) continue;  // no widget: a key
            const QString name = ToQ(c.name);
            if (c.kind == layout::Kind::Label) {
                auto* label = window->findChild<QLabel*>(name);
                ASSERT_NE(label, nullptr);
                const Reading r = Read(shot, onWindow(label, label->rect()));
                EXPECT_GE(r.contrast, kLeast) << c.name << ": " << r;
                EXPECT_EQ(r.background, face) << c.name << ": " << r;
            } else if (c.kind == layout::Kind::Button) {
                auto* button = window->findChild<QPushButton*>(name);
                ASSERT_NE(button, nullptr);
                // Only the text's own box, inside the bevel, which may have
                // contrast of its own.
                const QFontMetrics fm = button->fontMetrics();
                QRect text(0, 0, fm.horizontalAdvance(button->text()), fm.height());
                text.moveCenter(button->rect().center());
                text &= button->rect().adjusted(2, 2, -2, -2);
                const Reading r = Read(shot, onWindow(button, text));
                EXPECT_GE(r.contrast, kLeast) << c.name << ": " << r;
            }
        }

        // The measure itself fails where there is no text: a bare patch of
        // the bar area between the first row and the temporary slot.
        const QWidget* barArea = window->findChild<QWidget*>(QStringLiteral("barArea"));
        EXPECT_LT(Read(shot, onWindow(barArea, QRect(590, 30, 50, 150))).contrast, 1.5);

        for (const auto [row, index] : layout::kBarsInOrder) {
            const std::string name = layout::BarName(row, index);
            const QWidget* bar = window->findChild<QWidget*>(QString::fromStdString(name));
            const QRgb want = row == 0 && index == 1 ? qRgb(255, 255, 0) : row == 0 ? qRgb(255, 0, 0) : face;
            EXPECT_EQ(shot.pixel(onWindow(bar, bar->rect()).center()), want) << name;
        }
    }

    // The breakpoint boxes of a listing as insertion shows it stopped at its
    // first line: the edge of every executable line's box stands out from
    // the list by 3 : 1.
    void expectBoxesVisible(const Scheme& s) {
        SCOPED_TRACE(s.name);
        auto* listing = window->findChild<QListWidget*>(QStringLiteral("listing"));
        bool measured = false;
        clock.hook = [&](int) {
            if (measured || window->program().trace.waitDepth == 0) return;
            measured = true;
            const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QPoint origin = listing->viewport()->mapTo(window.get(), QPoint(0, 0));
            int executable = 0;
            for (int line = 0; line < listing->count(); ++line) {
                if (!(listing->item(line)->flags() & Qt::ItemIsEnabled) || line == listing->currentRow()) continue;
                ++executable;
                const QPoint centre = CheckBoxCentre(*listing, line) + origin;
                // From the list beside the box into the box: the darkest or
                // lightest step across its edge is the outline.
                const QRgb behind = shot.pixel(centre.x() - 9, centre.y());
                double edge = 1;
                for (int x = centre.x() - 8; x <= centre.x(); ++x)
                    edge = std::max(edge, Contrast(shot.pixel(x, centre.y()), behind));
                EXPECT_GE(edge, 3.0) << "line " << line << " on " << QColor(behind).name().toStdString();
            }
            EXPECT_GT(executable, 5);
            click(Command::Finish);
        };
        click(Command::Pause);
        window->findChild<QComboBox*>(QStringLiteral("chooser"))->setCurrentIndex(EntryIndex("insertion"));
        click(Command::Start);
        EXPECT_TRUE(measured);
        clock.hook = nullptr;
    }

    void click(Command c) const {
        QTest::mouseClick(window->findChild<QPushButton*>(ToQ(layout::ButtonOf(c).name)), Qt::LeftButton);
    }

    FastClock clock;
    std::unique_ptr<MainWindow> window;

private:
    QPalette saved_;
};

TEST_F(ContrastTest, TextsReadAndEmptySlotsShareTheWindowColourUnderEveryPalette) {
    struct Case {
        const Scheme& start;
        const Scheme* later;  // switched to while the window is shown
    };
    const Case cases[] = {
        {kBreezeDark, nullptr},        {kAdwaitaDark, nullptr},        {kAdwaitaLight, nullptr},
        {kAdwaitaLight, &kBreezeDark}, {kAdwaitaDark, &kAdwaitaLight},
    };
    const QImage icon = ProgramIconImage(48);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "from " << c.start.name << " to " << (c.later ? c.later->name : "nothing"));
        QApplication::setPalette(PaletteOf(c.start));
        show();
        if (c.later) {
            expectReadable(c.start);
            QApplication::setPalette(PaletteOf(*c.later));
            QCoreApplication::processEvents();
        }
        expectReadable(c.later ? *c.later : c.start);
        expectBoxesVisible(c.later ? *c.later : c.start);
        // The program's icon is the same on every desktop.
        EXPECT_EQ(ProgramIconImage(48), icon);
        window.reset();
    }
}

}  // namespace
}  // namespace varno::guitest
