// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the bar area, the counters, the commands, the watch and
// the procedure listing, laid out from app/layout.h and bound to the logic.
#pragma once

#include <array>
#include <utility>
#include <functional>
#include <memory>

#include <QWidget>

#include "app/qt/controls.h"
#include "board/context.h"

namespace varno {

class TForm1 final : public QWidget {
    Q_OBJECT

public:
    // Without a virtual clock the window runs on the real one. Tests and the
    // recorder pass a virtual clock: pauses then take no real time.
    explicit TForm1(VirtualClock* virtualClock = nullptr, QWidget* parent = nullptr);
    ~TForm1() override;

    Context& context() { return *ctx_; }
    QtToolkit& toolkit() { return toolkit_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void bindControls();
    void bindHandlers();
    void setFocusOrder();
    void centreOnScreen();
    void nameControls();
    void describeBars();

    QtToolkit toolkit_;
    std::array<std::unique_ptr<QtBar>, 81> bars_;
    std::unique_ptr<QtLabel> label8_, label9_;
    std::array<std::unique_ptr<QtButton>, 9> buttons_;
    std::unique_ptr<QtListing> listing_;
    std::unique_ptr<QtWatch> watch_;
    std::unique_ptr<QtChooser> chooser_;
    std::unique_ptr<Context> ctx_;
    // What each slot's bar was last described as: the bar and its value.
    std::array<std::pair<const BarControl*, int>, 79> described_{};
};

}  // namespace varno
