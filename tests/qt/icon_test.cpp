// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon, drawn at every size the desktop asks for.
#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

#include "app/qt/icon.h"

namespace varno::guitest {
namespace {

TEST(ProgramIcon, ShowsRedAndYellowBarsAtEverySize) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage img = ProgramIconImage(size);
        ASSERT_EQ(img.size(), QSize(size, size));
        int red = 0, yellow = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb p = img.pixel(x, y);
                red += p == qRgb(255, 0, 0);
                yellow += p == qRgb(255, 255, 0);
            }
        EXPECT_GT(red, yellow);
        EXPECT_GT(yellow, 0);
        // A transparent corner keeps the rounded tile shape on any desktop.
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
    }
    const QList<QSize> sizes = ProgramIcon().availableSizes();
    EXPECT_EQ(sizes.size(), 6);
}

}  // namespace
}  // namespace varno::guitest
