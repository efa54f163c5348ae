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

class QTimer;

namespace varno {

class TForm1 final : public QWidget {
    Q_OBJECT

public:
    // Tests pass a sleeper that returns at once; empty means the real clock.
    explicit TForm1(QtToolkit::Sleeper sleeper = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    Context& context() { return *ctx_; }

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
    QTimer* timer2_ = nullptr;
    // What each slot's bar was last described as: the bar and its value.
    std::array<std::pair<const BarControl*, int>, 79> described_{};
};

}  // namespace varno
