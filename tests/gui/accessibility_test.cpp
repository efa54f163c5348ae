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

QString SpokenName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

using Accessibility = ShownForm;

TEST_F(Accessibility, EveryControlHasAName) {
    const char* named[] = {"ComboBox1", "Button1", "Button2", "Button3", "Button4", "Button5", "Button6",
                           "Button7",   "Button8", "ValueListEditor1", "CheckListBox1", "Panel1"};
    for (const char* n : named) EXPECT_FALSE(SpokenName(find<QWidget>(n)).isEmpty()) << n;
    EXPECT_EQ(SpokenName(find<QWidget>("ComboBox1")), QStringLiteral("Выбор сортировки"));
    EXPECT_EQ(SpokenName(find<QWidget>("Button4")), QStringLiteral("Запустить"));
}

TEST_F(Accessibility, BarsSayWhereTheyStandAndWhatTheyHold) {
    struct Case {
        const char* panel;
        const char* name;
    } atStart[] = {
        {"Panel2", "Сортируемый массив, позиция 0, значение 1"},
        {"Panel27", "Сортируемый массив, позиция 25, значение 26"},
        {"Panel28", "Дополнительный массив №1, позиция 0, пусто"},
        {"Panel54", "Временная переменная, пусто"},
        {"Panel80", "Дополнительный массив №2, позиция 25, пусто"},
    };
    for (const Case& c : atStart) EXPECT_EQ(SpokenName(find<QWidget>(c.panel)).toStdString(), c.name) << c.panel;

    ExchangeCells(ctx(), 0, 0, -1, 0);
    ExchangeCells(ctx(), 0, 25, 2, 3);
    QCoreApplication::processEvents();
    const Case moved[] = {
        {"Panel2", "Временная переменная, значение 1"},
        {"Panel54", "Сортируемый массив, позиция 0, пусто"},
        {"Panel27", "Дополнительный массив №2, позиция 3, значение 26"},
        {"Panel58", "Сортируемый массив, позиция 25, пусто"},
    };
    for (const Case& c : moved) EXPECT_EQ(SpokenName(find<QWidget>(c.panel)).toStdString(), c.name) << c.panel;
}

// During a run through the auxiliary rows every bar's name follows its slot
// at every moment the window can be read.
TEST_F(Accessibility, NamesFollowTheBarsDuringARun) {
    const char* rows[] = {"Сортируемый массив", "Дополнительный массив №1", "Дополнительный массив №2"};
    int checked = 0, wrong = 0;
    clock.hook = [&](int call) {
        if (call % 97 != 0) return;
        ++checked;
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < 26; ++i) {
                const Cell& c = ctx().Board[r][i];
                const QString want = QStringLiteral("%1, позиция %2, ").arg(QString::fromUtf8(rows[r])).arg(i) +
                                     (c.Value ? QStringLiteral("значение %1").arg(c.Value) : QStringLiteral("пусто"));
                auto* frame = static_cast<QtBar*>(c.Bar)->frame();
                if (SpokenName(frame) != want) ++wrong;
            }
    };
    Button3Click(ctx());
    find<QComboBox>("ComboBox1")->setCurrentIndex(EntryIndex("reverse_merge"));
    Button4Click(ctx());
    EXPECT_GT(checked, 10);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(ctx().ui.Label9->caption(), "52");
}

}  // namespace
}  // namespace varno::guitest
