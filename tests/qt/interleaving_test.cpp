// SPDX-License-Identifier: GPL-3.0-or-later
// A few random interleavings of user actions through the real window: real
// clicks on real buttons (disabled ones refuse them), ticks on listing lines,
// choosing entries and closing, at random sleeps of random runs.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QTest>

#include "algorithms/entries.h"
#include "app/layout.h"
#include "app/places.h"
#include "app/qt/appearance.h"
#include "board/board.h"
#include "harness.h"

namespace varno::guitest {
namespace {

class Dice {
public:
    explicit Dice(unsigned seed) : s_(seed * 2654435761u + 12345u) {}
    int below(int n) {
        s_ = s_ * 1103515245u + 12345u;
        return static_cast<int>((s_ >> 8) % static_cast<unsigned>(n));
    }

private:
    unsigned s_;
};

class GuiInterleavings : public ShownWindow {
protected:
    void act(Dice& d) {
        const int r = d.below(100);
        if (r < 60) {
            click(static_cast<Command>(d.below(8)));
        } else if (r < 85) {
            auto* list = find<QListWidget>("listing");
            if (list->count() == 0) return;
            const int line = d.below(list->count());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CheckBoxCentre(*list, line));
        } else if (r < 95) {
            find<QComboBox>("chooser")->setCurrentIndex(d.below(kEntryCount));
        } else {
            window->close();
        }
    }

    // Every bar at its slot's place with its own height, coloured as its
    // highlight says; row 0 ascending and the rest empty.
    std::string problems() {
        std::string out;
        const int bottoms[] = {233, 465, 697};
        auto check = [&](const Cell& c, int left, int bottom) {
            const QFrame* f = static_cast<QtBar*>(c.bar)->frame();
            const int h = c.value ? 8 * c.value + 1 : layout::kEmptyHeight;
            if (f->x() != left || f->y() + f->height() != bottom || f->height() != h) out += "bar off its slot; ";
            const Colour want = c.glow > 0 ? Colour::Yellow : RestColour(c);
            if (f->palette().color(QPalette::Window) != BarColour(want)) out += "bar colour; ";
        };
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < 26; ++i) {
                const Cell& c = program().board.at(r, i);
                if (c.value != (r == 0 ? i + 1 : 0)) out += "value out of order; ";
                check(c, 12 + 22 * i, bottoms[r]);
            }
        check(program().board.temp(), 613, 489);
        if (program().board.temp().value != 0) out += "temporary slot not empty; ";
        if (program().trace.waitDepth != 0) out += "still waiting; ";
        return out;
    }
};

TEST_F(GuiInterleavings, RandomClicksLeaveTheWindowConsistent) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        Dice d(seed);
        for (int run = 0; run < 2 && window->isVisible(); ++run) {
            for (int n = d.below(3); n > 0; --n) {
                const int b = 1 + d.below(8);
                if (b != 4) click(static_cast<Command>(b - 1));  // any but Start
            }
            find<QComboBox>("chooser")->setCurrentIndex(1 + d.below(kEntryCount - 1));
            std::vector<int> moments;
            for (int n = d.below(8); n > 0; --n) moments.push_back(1 + d.below(3000));
            const int giveUp = 1 + d.below(4000);
            clock.calls = 0;
            // Posted, so each action arrives with the next message processing
            // as a real one would, never inside the program's own sleep.
            clock.hook = [&](int call) {
                for (int m : moments)
                    if (m == call) QTimer::singleShot(0, window.get(), [&] { act(d); });
                if (call == giveUp) QTimer::singleShot(0, window.get(), [&] { click(Command::Finish); });
            };
            click(Command::Start);
            clock.hook = nullptr;
            EXPECT_EQ(problems(), "") << "seed " << seed << " run " << run;
            for (Command c : {Command::Shuffle, Command::Ascending, Command::Descending, Command::Start})
                EXPECT_TRUE(button(c)->isEnabled()) << layout::ButtonOf(c).name;
            EXPECT_FALSE(button(Command::Finish)->isEnabled());
        }
    }
}

}  // namespace
}  // namespace varno::guitest
