// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/appearance.h"

#include <QApplication>
#include <QPalette>
#include <QStringList>

namespace varno {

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
    f.setStyleHint(QFont::Monospace);
    return f;
}

void ApplyAppearance() {
    QApplication::setStyle("Fusion");
}

}  // namespace varno
