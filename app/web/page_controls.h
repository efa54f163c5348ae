// SPDX-License-Identifier: GPL-3.0-or-later
// The controls on page elements: each adapter remembers what the logic told
// it (the logic reads its controls back, and must never wait for the page)
// and hands every change to the element it drives. Made by the one maker
// the window and the headless program use.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "port/port.h"

namespace varno::web {

class PageBar final : public BarControl {
public:
    PageBar(int id, int x, int y, int h, Colour c) : id_(id), x_(x), y_(y), h_(h), colour_(c) {}
    int height() const override { return h_; }
    void setLeft(int x) override;
    void setTop(int y) override;
    void setColour(Colour c) override;
    void setSpokenName(const std::string& name) override;

private:
    int id_, x_, y_, h_;
    Colour colour_;
};

class PageLabel final : public LabelControl {
public:
    PageLabel(int id, std::string text) : id_(id), text_(std::move(text)) {}
    std::string caption() const override { return text_; }
    void setCaption(const std::string& text) override;

private:
    int id_;
    std::string text_;
};

class PageButton final : public ButtonControl {
public:
    explicit PageButton(int id) : id_(id) {}
    bool enabled() const override { return on_; }
    void setEnabled(bool on) override;

private:
    int id_;
    bool on_ = true;
};

class PageListing final : public ListingControl {
public:
    explicit PageListing(int id) : id_(id) {}
    void clear() override;
    void add(const std::string& text, bool enabled) override;
    void setChecked(int line, bool on) override;
    void select(int line) override;
    // Called once a new listing is complete, before its first line is
    // selected: the page draws it then, in a task of its own.
    void setBeforeFirstLine(std::function<void()> f) { beforeFirstLine_ = std::move(f); }

private:
    int id_;
    int count_ = 0;
    bool fresh_ = false;  // lines added since the last selection
    std::function<void()> beforeFirstLine_;
};

class PageWatch final : public WatchControl {
public:
    explicit PageWatch(int id) : id_(id) {}
    void clear() override;
    void setValue(int row, const std::string& text) override;
    void append(const std::string& name, const std::string& text) override;

private:
    int id_;
    int rows_ = 0;
};

// The page's polite live region.
class PageAnnouncer final : public AnnouncerControl {
public:
    explicit PageAnnouncer(int id) : id_(id) {}
    void announce(const std::string& text) override;

private:
    int id_;
};

class PageChooser final : public ChooserControl {
public:
    explicit PageChooser(int id) : id_(id) {}
    int index() const override { return index_; }
    // The user chose an entry (or the page's options did).
    void choose(int index);

private:
    int id_;
    int index_ = -1;
};

// Every control of the window as a page element.
class PageControls {
public:
    explicit PageControls(const Catalogue& texts = {});
    PageControls(const PageControls&) = delete;
    PageControls& operator=(const PageControls&) = delete;

    const Views& views() const { return views_; }
    PageListing& listing() { return listing_.front(); }
    PageChooser& chooser() { return chooser_.front(); }

private:
    struct Maker;
    std::deque<PageBar> bars_;
    std::deque<PageLabel> labels_;
    std::deque<PageButton> buttons_;
    std::deque<PageListing> listing_;
    std::deque<PageWatch> watch_;
    std::deque<PageChooser> chooser_;
    std::deque<PageAnnouncer> announcer_;
    Views views_;
};

}  // namespace varno::web
