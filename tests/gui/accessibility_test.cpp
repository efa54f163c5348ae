// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears: every control has a name, and every bar says
// which array it stands in, at which position, and which value it holds.
#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>

#include "algorithms/entries.h"
#include "app/commands.h"
#include "board/board.h"
#include "harness.h"

namespace varno::guitest {
namespace {

// Checks the names a screen reader gets from the window, first at rest, then after exchanges on
// the board, and last at moments throughout a sorting run. The helper asks Qt for a widget's
// accessible interface and returns its name. A widget without an interface gives an empty string,
// which the name checks report as a failure. Expected names come from literals, or during the run
// from the board's own cells.
QString SpokenName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

using Accessibility = ShownWindow;

TEST_F(Accessibility, EveryControlHasAName) {
    const char* named[] = {"chooser", "shuffle", "ascending", "descending", "start", "finish", "pause",
                           "next",   "continue", "watch", "listing", "barArea"};
    for (const char* n : named) EXPECT_FALSE(SpokenName(find<QWidget>(n)).isEmpty()) << n;
    EXPECT_EQ(SpokenName(find<QWidget>("chooser")), QStringLiteral("Выбор сортировки"));
    EXPECT_EQ(SpokenName(find<QWidget>("start")), QStringLiteral("Запустить"));
}

TEST_F(Accessibility, BarsSayWhereTheyStandAndWhatTheyHold) {
    struct Case {
        const char* panel;
        const char* name;
    } atStart[] = {
        {"bar_0_0", "Сортируемый массив, позиция 0, значение 1"},
        {"bar_0_25", "Сортируемый массив, позиция 25, значение 26"},
        {"bar_1_0", "Дополнительный массив №1, позиция 0, пусто"},
        {"tempBar", "Временная переменная, пусто"},
        {"bar_2_25", "Дополнительный массив №2, позиция 25, пусто"},
    };
    for (const Case& c : atStart) EXPECT_EQ(SpokenName(find<QWidget>(c.panel)).toStdString(), c.name) << c.panel;

    // Row -1 is the temporary variable. Object names stay with the widgets while the bars move, so
    // bar_0_0 is still found by its old name after it has gone there, and the empty tempBar now
    // stands at position 0.
    program().board.exchange(0, 0, -1, 0);
    program().board.exchange(0, 25, 2, 3);
    QCoreApplication::processEvents();
    const Case moved[] = {
        {"bar_0_0", "Временная переменная, значение 1"},
        {"tempBar", "Сортируемый массив, позиция 0, пусто"},
        {"bar_0_25", "Дополнительный массив №2, позиция 3, значение 26"},
        {"bar_2_3", "Сортируемый массив, позиция 25, пусто"},
    };
    for (const Case& c : moved) EXPECT_EQ(SpokenName(find<QWidget>(c.panel)).toStdString(), c.name) << c.panel;
}

// During a run through the auxiliary rows every bar's name follows its slot
// at every moment the window can be read.
TEST_F(Accessibility, NamesFollowTheBarsDuringARun) {
    const char* rows[] = {"Сортируемый массив", "Дополнительный массив №1", "Дополнительный массив №2"};
    int checked = 0, wrong = 0;
    clock.hook = [&](int call) {
        // Each sample compares 78 names, so just the calls whose number divides by 97 are taken,
        // such as 97 and 194.
        if (call % 97 != 0) return;
        ++checked;
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < 26; ++i) {
                const Cell& c = program().board.at(r, i);
                // A cell value of 0 means an empty slot, which is spoken as a word and not as a
                // number.
                const QString want = QStringLiteral("%1, позиция %2, ").arg(QString::fromUtf8(rows[r])).arg(i) +
                                     (c.value ? QStringLiteral("значение %1").arg(c.value) : QStringLiteral("пусто"));
                auto* frame = static_cast<QtBar*>(c.bar)->frame();
                if (SpokenName(frame) != want) ++wrong;
            }
    };
    ArrangeDescending(program());
    find<QComboBox>("chooser")->setCurrentIndex(EntryIndex("reverse_merge"));
    Start(program());
    // Without this, a hook that never took a sample would leave wrong at 0 and the test would
    // pass.
    EXPECT_GT(checked, 10);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(program().views.board.exchanges->caption(), "52");
}

}  // namespace
}  // namespace varno::guitest
