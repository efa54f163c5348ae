// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include <gtest/gtest.h>

#include "app/qt/appearance.h"

// Runs the tests under one shared QApplication on X11.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // QApplication reads this while being constructed, so setting it later would have no effect.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    varno::ApplyAppearance();
    return RUN_ALL_TESTS();
}
