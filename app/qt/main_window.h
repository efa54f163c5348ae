// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the bar area, the counters, the commands, the watch and
// the procedure listing, laid out from app/layout.h and bound to the logic.
#pragma once

#include <deque>
#include <memory>

#include <QPushButton>
#include <QWidget>

#include "app/qt/controls.h"
#include "app/qt/event_loop.h"
#include "app/bar_names.h"
#include "app/command.h"
#include "app/moment.h"
#include "app/program.h"

namespace varno {

class MainWindow final : public QWidget {
    Q_OBJECT

public:
    // Without a virtual clock the window runs on the real one. Tests and the
    // recorder pass a virtual clock: pauses then take no real time. A test
    // may put controls of its own in place of the window's adapters. The
    // window speaks the language of `texts` (Russian unless given another).
    explicit MainWindow(VirtualClock* virtualClock = nullptr, const StandIns& standIns = {}, QWidget* parent = nullptr,
                        const Catalogue& texts = {});
    ~MainWindow() override;

    Program& program() { return *program_; }
    // Starts the chosen entry's run waiting at the moment's stop (the row in
    // place already), as a click on Start does.
    void openAt(const Moment& m);
    QtToolkit& toolkit() { return toolkit_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Maker;
    void connectCommand(QPushButton* button, const CommandBinding& c);
    void connectKeys();
    void connectTicks();
    void setFocusOrder();
    void centreOnScreen();
    void nameControls();
    void describeBars();

    const Catalogue texts_;
    QtToolkit toolkit_;
    // The adapters the logic sees the widgets through.
    std::deque<QtBar> bars_;
    std::deque<QtLabel> labels_;
    std::deque<QtButton> buttons_;
    std::deque<KeyOnlyButton> keyOnlyButtons_;
    std::unique_ptr<QtListing> listing_;
    std::unique_ptr<QtWatch> watch_;
    std::unique_ptr<QtChooser> chooser_;
    std::unique_ptr<Program> program_;
    BarNames barNames_;
};

}  // namespace varno
