// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/icon.h"

#include <algorithm>

#include <QPainter>
#include <QPixmap>

#include "app/qt/appearance.h"

namespace varno {

QImage ProgramIconImage(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);

    // A thin outline at every size: one pixel, a little more on large icons.
    const double pen = std::max(1.0, size / 48.0);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(128, 128, 128), pen));
    // A tile of its own: the icon looks the same under every desktop theme.
    p.setBrush(QColor(240, 240, 240));
    p.drawRoundedRect(QRectF(pen / 2, pen / 2, size - pen, size - pen), size / 8.0, size / 8.0);

    // The bars on a 16-unit grid; every size we ship is a whole multiple of
    // 16, so they land on whole pixels and stay crisp.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.scale(size / 16.0, size / 16.0);
    constexpr int kBars = 5;
    constexpr int kLit = 3;
    for (int i = 0; i < kBars; ++i) {
        const int h = 3 + 2 * i;
        p.setBrush(BarColour(i == kLit ? Colour::Yellow : Colour::Red));
        p.drawRect(QRect(1 + 3 * i, 14 - h, 2, h));
    }
    p.end();
    return img;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
    return icon;
}

}  // namespace varno
