// SPDX-License-Identifier: GPL-3.0-or-later
// The window's tests run in-process on a QApplication, offscreen unless the
// caller chose a platform.
#include <QApplication>

#include <gtest/gtest.h>

#include "app/qt/appearance.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    varno::ApplyAppearance();
    return RUN_ALL_TESTS();
}
