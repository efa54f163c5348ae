// SPDX-License-Identifier: GPL-3.0-or-later
// A shown window with a clock that never waits, and the few user actions
// the tests need that QTest has no single call for.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include <QCoreApplication>
#include <QListWidget>
#include <QPoint>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include "app/command.h"
#include "app/layout.h"
#include "app/qt/main_window.h"
#include "app/qt/text.h"

namespace varno::guitest {

// A virtual clock for the window that counts the program's pauses (its own
// and the glide frames') and hands each to an optional hook before it ends;
// the hook sees the call number, starting at 1.
struct FastClock {
    VirtualClock time;
    int calls = 0;
    std::function<void(int call)> hook;

    void attach(MainWindow& window) {
        window.toolkit().setWaitHook([this](QtToolkit::Wait, Micros, Micros) {
            ++calls;
            if (hook) hook(calls);
        });
    }
};

class ShownWindow : public ::testing::Test {
protected:
    // The language the window is made in.
    virtual std::string_view language() const { return "ru"; }

    void SetUp() override {
        window = std::make_unique<MainWindow>(&clock.time, StandIns{}, nullptr, Catalogue::For(language()));
        clock.attach(*window);
        window->show();
        QCoreApplication::processEvents();
        // Offscreen exposes the window within that one pass; a real
        // compositor takes a few round trips more.
        ASSERT_TRUE(window->windowHandle() && QTest::qWaitForWindowExposed(window->windowHandle()));
    }

    template <class W>
    W* find(const QString& name) const {
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    // Real fade ticks would race with a test that paints a bar itself.
    void stopFading() { find<QTimer>("fadeTimer")->stop(); }

    Program& program() { return window->program(); }

    QPushButton* button(Command c) const { return find<QPushButton>(ToQ(layout::ButtonOf(c).name)); }
    void click(Command c) const { QTest::mouseClick(button(c), Qt::LeftButton); }

    FastClock clock;
    std::unique_ptr<MainWindow> window;
};

// Where a click ticks the check box of a listing line, worked out the way
// the item delegate works it out.
inline QPoint CheckBoxCentre(const QListWidget& list, int line) {
    const QListWidgetItem* item = list.item(line);
    QStyleOptionViewItem opt;
    opt.initFrom(&list);
    opt.widget = &list;
    opt.rect = list.visualItemRect(item);
    opt.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    opt.checkState = item->checkState();
    opt.text = item->text();
    opt.font = list.font();
    opt.fontMetrics = QFontMetrics(list.font());
    opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    return list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, &list).center();
}

}  // namespace varno::guitest
