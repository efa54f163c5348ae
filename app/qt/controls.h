// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt side of the port: each adapter drives one widget of the window.
// The widgets belong to the window; an adapter only holds a pointer.
#pragma once

#include <QFrame>

#include "port/port.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QWidget;

namespace varno {

// A bar's panel. It fills its own face instead of letting Qt auto-fill it:
// auto-filled children count as opaque, and Qt then rebuilds the union of
// all 79 bar rectangles whenever one moves, which made every jump of a
// bar cost several times its painting.
class BarFrame final : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class QtBar final : public BarControl {
public:
    QtBar(QFrame* frame, Colour colour);
    int left() const;
    int top() const;
    int height() const override;
    void setLeft(int x) override;
    void setTop(int y) override;
    void setColour(Colour c) override;
    void setSpokenName(const std::string& name) override;
    QFrame* frame() const { return frame_; }

private:
    QFrame* frame_;
    Colour colour_;
};

class QtLabel final : public LabelControl {
public:
    explicit QtLabel(QLabel* label) : label_(label) {}
    std::string caption() const override;
    void setCaption(const std::string& text) override;
    // A screen reader hears `caption` before the text ("Сравнений: 38"): a
    // bare number means nothing when heard on its own.
    void speakAfter(const QString& caption);
    QLabel* widget() const { return label_; }

private:
    void nameForScreenReaders();

    QLabel* label_;
    QString spokenCaption_;
};

class QtButton final : public ButtonControl {
public:
    explicit QtButton(QPushButton* button) : button_(button) {}
    bool enabled() const override;
    void setEnabled(bool on) override;

private:
    QPushButton* button_;
};

class QtListing final : public ListingControl {
public:
    explicit QtListing(QListWidget* list) : list_(list) {}
    void clear() override;
    void add(const std::string& text, bool enabled) override;
    void setChecked(int line, bool on) override;
    void select(int line) override;

private:
    QListWidget* list_;
};

class QtWatch final : public WatchControl {
public:
    explicit QtWatch(QTableWidget* table) : table_(table) {}
    void clear() override;
    void setValue(int row, const std::string& text) override;
    void append(const std::string& name, const std::string& text) override;

private:
    QTableWidget* table_;
};

// A button the window does not draw: its key clicks it (see kControls'
// keyOnly). It keeps its state as any button does.
class KeyOnlyButton final : public ButtonControl {
public:
    bool enabled() const override { return on_; }
    void setEnabled(bool on) override { on_ = on; }

private:
    bool on_ = true;
};

class QtChooser final : public ChooserControl {
public:
    explicit QtChooser(QComboBox* combo) : combo_(combo) {}
    int index() const override;

private:
    QComboBox* combo_;
};

}  // namespace varno
