// SPDX-License-Identifier: GPL-3.0-or-later
// The program without a window: plain controls and a virtual clock. It runs
// the same logic as the window, as fast as the processor allows, so a tool
// can learn beforehand how long a run will last.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "app/words.h"
#include "port/port.h"
#include "port/clock.h"

namespace varno {

// Controls that only remember what they were told, for running the logic
// without a window.
class PlainBar final : public BarControl {
public:
    PlainBar(int x, int y, int h, Colour c) : x_(x), y_(y), h_(h), colour_(c) {}
    int left() const { return x_; }
    int top() const { return y_; }
    int height() const override { return h_; }
    void setLeft(int x) override { x_ = x; }
    void setTop(int y) override { y_ = y; }
    void setColour(Colour c) override { colour_ = c; }
    void setSpokenName(const std::string& name) override { spoken_ = name; }
    Colour colour() const { return colour_; }
    const std::string& spokenName() const { return spoken_; }
    int bottom() const { return y_ + h_; }

private:
    int x_, y_, h_;
    Colour colour_;
    std::string spoken_;
};

class PlainLabel final : public LabelControl {
public:
    std::string caption() const override { return text_; }
    void setCaption(const std::string& t) override { text_ = t; }

private:
    std::string text_ = "0";
};

class PlainButton final : public ButtonControl {
public:
    bool enabled() const override { return on_; }
    void setEnabled(bool on) override { on_ = on; }

private:
    bool on_ = true;
};

class PlainWatch final : public WatchControl {
public:
    void clear() override { rows_.clear(); }
    int rows() const { return static_cast<int>(rows_.size()); }
    void setValue(int row, const std::string& t) override { rows_.at(static_cast<std::size_t>(row)).second = t; }
    void append(const std::string& n, const std::string& t) override { rows_.emplace_back(n, t); }
    const std::vector<std::pair<std::string, std::string>>& all() const { return rows_; }

private:
    std::vector<std::pair<std::string, std::string>> rows_;
};

class PlainChooser final : public ChooserControl {
public:
    int index() const override { return idx; }
    int idx = -1;
};

// A listing that keeps its lines as it shows them, and which is selected.
class PlainListing : public ListingControl {
public:
    struct Item {
        std::string text;
        bool enabled;
        bool checked;
    };
    void clear() override {
        items.clear();
        selected = -1;
    }
    void add(const std::string& text, bool enabled) override { items.push_back({text, enabled, false}); }
    void setChecked(int line, bool on) override { items.at(static_cast<std::size_t>(line)).checked = on; }
    int count() const { return static_cast<int>(items.size()); }
    void select(int line) override { selected = line; }

    std::vector<Item> items;
    int selected = -1;
};

// Keeps what a screen reader would have been told, in order.
class PlainAnnouncer final : public AnnouncerControl {
public:
    void announce(const std::string& text) override { said.push_back(text); }
    std::vector<std::string> said;
};

// Every control of the window as a plain one, made and bound as the window
// makes and binds its own.
class PlainControls {
public:
    explicit PlainControls(const StandIns& standIns = {}, const Catalogue& texts = {});
    PlainControls(const PlainControls&) = delete;
    PlainControls& operator=(const PlainControls&) = delete;

    const Views& views() const { return views_; }

    // The bar made for slot (row, index) when the program started, wherever
    // it stands now.
    PlainBar& bar(int row, int index);
    LabelControl& comparisons() { return *views_.board.comparisons; }
    LabelControl& exchanges() { return *views_.board.exchanges; }
    PlainButton& button(Command c) { return static_cast<PlainButton&>(views_.button(c)); }
    const PlainButton& button(Command c) const { return static_cast<const PlainButton&>(views_.button(c)); }

    PlainListing listing;
    PlainWatch watch;
    PlainChooser chooser;
    PlainAnnouncer announcer;

private:
    struct Maker;
    std::deque<PlainBar> bars_;
    std::deque<PlainLabel> labels_;
    std::deque<PlainButton> buttons_;
    Views views_;
};

// Plain controls on a virtual clock, and the program they show: the logic
// run as fast as the processor allows, so a tool can learn beforehand how
// long a run lasts, and the simulation's ground.
class PlainToolkit : public Toolkit {
public:
    // Stand-ins take the place of plain controls before the program is made.
    // In Russian unless given the catalogue of another language.
    explicit PlainToolkit(const StandIns& standIns = {}, const Catalogue& texts = {})
        : controls_(standIns, texts), program_(*this, controls_.views(), texts) {}
    PlainToolkit(const PlainToolkit&) = delete;
    PlainToolkit& operator=(const PlainToolkit&) = delete;

    Program& program() { return program_; }

    // Delivers the fade beat when it is due; nothing else comes in.
    void processMessages() override;
    Micros now() override { return clock_.now(); }
    void sleep(int ms) override { clock_.sleep(ms); }
    void awaitGlideTick(Micros tick) override { clock_.awaitGlideTick(tick); }
    void closeWindow() override {}

    // Chooses the entry and clicks Start; returns when the run has ended.
    void run(int entry);

protected:
    VirtualClock clock_;
    PlainControls controls_;
    Program program_;
};

// The virtual length of a whole animated run of `entry` from `row`, from the
// click on Start to its end.
Micros RunLength(int entry, const StartingRow& row);

}  // namespace varno
