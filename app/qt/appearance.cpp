// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/appearance.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QPalette>
#include <QStringList>

namespace varno {

// Reads the palette at every call, so a changed theme shows the next time a caller asks.
QColor FaceColour() { return QApplication::palette().color(QPalette::Window); }

QColor BarColour(Colour c) {
    switch (c) {
        case Colour::Red: return QColor(255, 0, 0);
        case Colour::Yellow: return QColor(255, 255, 0);
        case Colour::Face: break;
    }
    return FaceColour();
}

namespace {
// Sized in pixels, not points, so the text keeps to the layout's pixel measures whatever the
// screen's resolution. The families are tried in order.
QFont PixelFont(const QStringList& families, int pixels) {
    QFont f;
    f.setFamilies(families);
    f.setPixelSize(pixels);
    return f;
}
}  // namespace

QFont WindowFont() { return PixelFont({"Liberation Sans", "DejaVu Sans"}, 11); }
QFont ChooserFont() { return PixelFont({"Liberation Sans", "DejaVu Sans"}, 9); }
QFont ListingFont() {
    QFont f = PixelFont({"Liberation Mono", "DejaVu Sans Mono"}, 11);
    // Steers the choice to another fixed-width font where neither family is installed.
    f.setStyleHint(QFont::Monospace);
    return f;
}

// The order of the two colours doesn't matter: the lighter goes on top. Equal colours give 1,
// black and white (1 + 0.05) / (0 + 0.05) = 21.
double ContrastRatio(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto linear = [](double s) { return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor VisibleOutline(const QColor& outline, const QColor& background, const QColor& text) {
    constexpr double kLeast = 3.0;
    QColor c = outline;
    // An outline that already stands out comes back unchanged. At step 10 the colour is the text's
    // own, returned even if that too falls short.
    for (int step = 1; step <= 10 && ContrastRatio(c, background) < kLeast; ++step) {
        const double t = step / 10.0;
        // Mixed from the first outline, not the last try, to keep the steps even: red 0.2 toward
        // 1.0 is 0.6 at step 5.
        c = QColor::fromRgbF(static_cast<float>(outline.redF() + (text.redF() - outline.redF()) * t),
                             static_cast<float>(outline.greenF() + (text.greenF() - outline.greenF()) * t),
                             static_cast<float>(outline.blueF() + (text.blueF() - outline.blueF()) * t));
    }
    return c;
}

void ApplyAppearance() { QApplication::setStyle("Fusion"); }

}  // namespace varno
