// SPDX-License-Identifier: GPL-3.0-or-later
// The watch is for reading: no click or key lets the user change a name or
// a value, so the routine's next update still finds its one row.
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "harness.h"
#include "tracer/tracer.h"

namespace varno::guitest {
namespace {

using WatchTest = ShownWindow;

TEST_F(WatchTest, NeitherANameNorAValueCanBeEdited) {
    window->activateWindow();
    for (int i = 0; i < 100 && !window->isActiveWindow(); ++i) QCoreApplication::processEvents();
    ASSERT_TRUE(window->isActiveWindow());
    auto* table = find<QTableWidget>("watch");

    enum class Act { DoubleClick, F2, Typing };
    struct Case {
        const char* what;
        int column;
        Act act;
    };
    const Case cases[] = {
        {"double-click on the name", 0, Act::DoubleClick},
        {"double-click on the value", 1, Act::DoubleClick},
        {"F2 on the name", 0, Act::F2},
        {"F2 on the value", 1, Act::F2},
        {"typing on the name", 0, Act::Typing},
        {"typing on the value", 1, Act::Typing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        program().trace.clear();
        program().trace.show("i", 1);
        program().trace.show("j", 2);
        ASSERT_EQ(table->rowCount(), 2);

        table->setFocus(Qt::OtherFocusReason);
        table->setCurrentCell(0, c.column);
        const QPoint cell = table->visualItemRect(table->item(0, c.column)).center();
        switch (c.act) {
            case Act::DoubleClick:
                QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
                QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
                break;
            case Act::F2: QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2); break;
            case Act::Typing: break;
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), table) << "an editor took the focus";
        // Whatever has the focus now gets the keys, an editor if one opened.
        QTest::keyClicks(QApplication::focusWidget(), "k7");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();

        EXPECT_EQ(table->findChild<QLineEdit*>(), nullptr);
        EXPECT_EQ(table->item(0, 0)->text(), "i");
        EXPECT_EQ(table->item(0, 1)->text(), "1");

        // The routine updates its variable in the one row it has.
        program().trace.show("i", 5);
        ASSERT_EQ(table->rowCount(), 2);
        EXPECT_EQ(table->item(0, 0)->text(), "i");
        EXPECT_EQ(table->item(0, 1)->text(), "5");
        EXPECT_EQ(table->item(1, 0)->text(), "j");
    }
}

}  // namespace
}  // namespace varno::guitest
