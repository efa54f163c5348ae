// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears, in Russian and in English: every control has a
// name, and every bar says which array it stands in, at which position, and
// which value it holds.
#include <string>

#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>

#include "algorithms/entries.h"
#include "app/command.h"
#include "app/headless.h"
#include "app/layout.h"
#include "app/places.h"
#include "board/board.h"
#include "harness.h"

namespace varno::guitest {
namespace {

QString SpokenName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// The words a screen reader says in each language, written out here rather
// than taken from the catalogue, so a wrong translation shows.
struct Words {
    std::string_view language;
    std::string_view rows[3], temp, position, value, empty, comparisons, exchanges;
};
const Words kRussian{"ru",
                     {"Сортируемый массив", "Дополнительный массив №1", "Дополнительный массив №2"},
                     "Временная переменная",
                     "позиция",
                     "значение",
                     "пусто",
                     "Сравнений:",
                     "Перестановок:"};
const Words kEnglish{"en",
                     {"Array being sorted", "Auxiliary array 1", "Auxiliary array 2"},
                     "Temporary variable",
                     "position",
                     "value",
                     "empty",
                     "Comparisons:",
                     "Exchanges:"};

class Accessibility : public ShownWindow, public ::testing::WithParamInterface<std::string_view> {
protected:
    std::string_view language() const override { return GetParam(); }
    const Words& words() const { return GetParam() == "en" ? kEnglish : kRussian; }
    // What a bar in a row says: the row, the position, the value or empty.
    std::string BarSays(int row, int index, int value) const {
        const Words& w = words();
        const std::string what = value ? std::string(w.value) + " " + std::to_string(value) : std::string(w.empty);
        if (row == kTempRow) return std::string(w.temp) + ", " + what;
        return std::string(w.rows[row]) + ", " + std::string(w.position) + " " + std::to_string(index) + ", " + what;
    }
    std::string CountersSay(const std::string& comparisons, const std::string& exchanges) const {
        return std::string(words().comparisons) + " " + comparisons + " | " + std::string(words().exchanges) + " " +
               exchanges;
    }
};

INSTANTIATE_TEST_SUITE_P(Languages, Accessibility, ::testing::Values("ru", "en"),
                         [](const auto& info) { return std::string(info.param); });

// A button says its caption; a control without one says the name the
// layout gives it, in the window's language.
TEST_P(Accessibility, EveryControlHasAName) {
    const Catalogue texts = Catalogue::For(language());
    for (const layout::Control& c : layout::kControls) {
        if (c.keyOnly) continue;  // no widget: a key
        if (c.kind == layout::Kind::Label) continue;
        const QString want = ToQ(texts(c.kind == layout::Kind::Button ? c.caption : c.spoken));
        EXPECT_FALSE(want.isEmpty()) << c.name;
        EXPECT_EQ(SpokenName(find<QWidget>(ToQ(c.name))), want) << c.name;
    }
    const std::string_view chooser = language() == "en" ? "Choose a sort" : "Выбор сортировки";
    EXPECT_EQ(SpokenName(find<QWidget>("chooser")), ToQ(chooser));
}

TEST_P(Accessibility, BarsSayWhereTheyStandAndWhatTheyHold) {
    struct Case {
        const char* panel;
        std::string name;
    } atStart[] = {
        {"bar_0_0", BarSays(0, 0, 1)},  {"bar_0_25", BarSays(0, 25, 26)}, {"bar_1_0", BarSays(1, 0, 0)},
        {"tempBar", BarSays(-1, 0, 0)}, {"bar_2_25", BarSays(2, 25, 0)},
    };
    for (const Case& c : atStart) EXPECT_EQ(SpokenName(find<QWidget>(c.panel)).toStdString(), c.name) << c.panel;

    program().board.exchange(0, 0, -1, 0);
    program().board.exchange(0, 25, 2, 3);
    QCoreApplication::processEvents();
    const Case moved[] = {
        {"bar_0_0", BarSays(-1, 0, 1)},
        {"tempBar", BarSays(0, 0, 0)},
        {"bar_0_25", BarSays(2, 3, 26)},
        {"bar_2_3", BarSays(0, 25, 0)},
    };
    for (const Case& c : moved) EXPECT_EQ(SpokenName(find<QWidget>(c.panel)).toStdString(), c.name) << c.panel;
}

// A test may put a bar of its own in place of one of the window's: the
// window names its bars through the port, so the stand-in is named as a bar
// and is never taken for one of the window's widgets.
TEST(AccessibilityOfStandIns, AStandInBarIsNamedAsItMoves) {
    VirtualClock clock;
    const layout::BarPlace p = layout::StartingBar(0, 4);
    PlainBar standIn(p.left, p.top, p.height, p.colour);
    MainWindow window(&clock, [&](Views& v) { v.board.bar({0, 4}) = &standIn; });
    EXPECT_EQ(standIn.spokenName(), "Сортируемый массив, позиция 4, значение 5");
    // From the staircase to a descending row the value 5 goes to index 21.
    ArrangeDescending(window.program());
    ASSERT_EQ(window.program().board.at(0, 21).bar, &standIn);
    EXPECT_EQ(standIn.spokenName(), "Сортируемый массив, позиция 21, значение 5");
}

// During a run through the auxiliary rows every bar's name follows its slot
// at every moment the window can be read.
TEST_P(Accessibility, NamesFollowTheBarsDuringARun) {
    int checked = 0, wrong = 0;
    clock.hook = [&](int call) {
        if (call % 97 != 0) return;
        ++checked;
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < 26; ++i) {
                const Cell& c = program().board.at(r, i);
                auto* frame = static_cast<QtBar*>(c.bar)->frame();
                if (SpokenName(frame).toStdString() != BarSays(r, i, c.value)) ++wrong;
            }
    };
    ArrangeDescending(program());
    find<QComboBox>("chooser")->setCurrentIndex(EntryIndex("reverse_merge"));
    Start(program());
    EXPECT_GT(checked, 10);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(program().views.board.exchanges->caption(), "52");
}

// A counter is heard with its caption, at rest, during a run and after
// Finish made it unknown.
TEST_P(Accessibility, CountersAreHeardWithTheirCaptions) {
    auto heard = [&] {
        return (SpokenName(find<QWidget>("comparisons")) + QStringLiteral(" | ") +
                SpokenName(find<QWidget>("exchanges")))
            .toStdString();
    };
    EXPECT_EQ(heard(), CountersSay("0", "0"));

    std::string midway, shownMidway;
    clock.hook = [&](int call) {
        if (call == 40) {
            midway = heard();
            shownMidway =
                CountersSay(program().views.board.comparisons->caption(), program().views.board.exchanges->caption());
        }
        if (call == 60) click(Command::Finish);
    };
    ArrangeDescending(program());
    find<QComboBox>("chooser")->setCurrentIndex(EntryIndex("selection"));
    Start(program());
    EXPECT_EQ(midway, shownMidway) << "the names follow the counts during a run";
    EXPECT_NE(midway, CountersSay("0", "0"));
    EXPECT_EQ(heard(), CountersSay("???", "???"));
}

}  // namespace
}  // namespace varno::guitest
