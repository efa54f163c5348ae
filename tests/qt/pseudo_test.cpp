// SPDX-License-Identifier: GPL-3.0-or-later
// The pseudo-language (po/pseudo.sh) gives every text its English words
// inside invisible marks, U+2068 ... U+2069. The window shown in it must
// show no words outside the marks, at its start and through a run of every
// entry: such words went around the catalogue, or it lacks them.
#include <set>
#include <string>

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTableWidget>

#include "algorithms/entries.h"
#include "app/command.h"
#include "app/layout.h"
#include "app/places.h"
#include "harness.h"

namespace varno::guitest {
namespace {

const QChar kOpen(0x2068), kClose(0x2069);

// What of <shown> no marks wrap; a text may hold a marked text of its own,
// a placeholder's value.
QString Unmarked(const QString& shown) {
    QString out;
    int depth = 0;
    for (const QChar c : shown) {
        if (c == kOpen) ++depth;
        else if (c == kClose) --depth;
        else if (depth == 0) out += c;
    }
    return out;
}

bool HasWords(const QString& s) { return s.contains(QRegularExpression(QStringLiteral("\\p{L}"))); }

class Pseudo : public ShownWindow {
protected:
    std::string_view language() const override { return VARNO_PSEUDO_LANGUAGE; }

    // Notes every words the window shows now that no marks wrap, and every
    // text that lost a mark (cut short on its way), with where they show.
    void look() {
        const auto check = [&](const QString& shown, const QString& where) {
            if (HasWords(Unmarked(shown)))
                faults.insert("shown without its translation: " + (where + ": " + shown).toStdString());
            else if (shown.count(kOpen) != shown.count(kClose))
                faults.insert("cut short: " + (where + ": " + shown).toStdString());
        };
        check(window->windowTitle(), QStringLiteral("title"));
        std::vector<QWidget*> widgets;
        for (const layout::Control& c : layout::kControls)
            if (!c.keyOnly) widgets.push_back(find<QWidget>(ToQ(c.name)));
        for (const Slot& s : layout::kBarsInOrder)
            widgets.push_back(find<QWidget>(ToQ(layout::BarName(s.row, s.index))));
        for (QWidget* w : widgets) {
            const QString name = w->objectName();
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            check(a->text(QAccessible::Name), name + " (spoken)");
            check(a->text(QAccessible::Description), name + " (described)");
            check(w->toolTip(), name + " (hint)");
            if (auto* label = qobject_cast<QLabel*>(w)) check(label->text(), name);
            if (auto* button = qobject_cast<QAbstractButton*>(w)) check(button->text(), name);
            if (auto* combo = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < combo->count(); ++i) check(combo->itemText(i), name);
            if (auto* table = qobject_cast<QTableWidget*>(w)) {
                for (int column = 0; column < table->columnCount(); ++column)
                    check(table->horizontalHeaderItem(column)->text(), name + " (header)");
                // A variable's name is the routine's code, one word of
                // Latin letters; a name with a space or other letters is
                // words (a recursion's depth).
                for (int row = 0; row < table->rowCount(); ++row)
                    if (const QTableWidgetItem* item = table->item(row, 0)) {
                        const QString cell = Unmarked(item->text());
                        if (cell.contains(QLatin1Char(' ')) || cell.contains(QRegularExpression("[^\\x00-\\x7f]")))
                            check(item->text(), name);
                    }
            }
            // A line's code is the routine's; the words are its comment's.
            if (auto* list = qobject_cast<QListWidget*>(w))
                for (int line = 0; line < list->count(); ++line) {
                    const QString text = list->item(line)->text();
                    const qsizetype open = text.indexOf(QLatin1Char('{'));
                    if (open >= 0) check(text.mid(open), name);
                }
        }
    }

    std::set<std::string> faults;
};

TEST_F(Pseudo, EveryWordsTheWindowShowsAreTheCataloguesThroughoutEveryRun) {
    look();
    auto* chooser = find<QComboBox>("chooser");
    clock.hook = [&](int call) {
        if (call % 101 == 0) look();
    };
    for (int entry = 0; entry < kEntryCount; ++entry) {
        if (!RoutineFor(entry)) continue;
        chooser->setCurrentIndex(entry);
        Start(program());
        look();
    }
    EXPECT_GT(clock.calls, 1000);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// The marks take no room, so the fit checks measure the pseudo-language as
// they measure English.
TEST_F(Pseudo, TheMarksTakeNoRoom) {
    const Catalogue english = Catalogue::For("en");
    for (const layout::Control& c : layout::kControls) {
        if (c.keyOnly || c.caption.source.empty() || c.caption.id.empty()) continue;
        const QWidget* w = find<QWidget>(ToQ(c.name));
        EXPECT_EQ(w->fontMetrics().horizontalAdvance(w->property("text").toString()),
                  w->fontMetrics().horizontalAdvance(ToQ(english(c.caption))))
            << c.name;
    }
}

}  // namespace
}  // namespace varno::guitest
