// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the paint events of the widgets it is installed on.
#pragma once

#include <QEvent>
#include <QObject>

namespace varno::guitest {

class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace varno::guitest
