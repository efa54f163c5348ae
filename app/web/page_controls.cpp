// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/web/page_controls.h"

#include <string>
#include <string_view>
#include <utility>

#include "algorithms/entries.h"
#include "app/layout.h"
#include "app/spoken.h"
#include "app/places.h"
#include "app/web/bridge.h"
#include "app/web/page_facts.h"
#include "app/wiring.h"

namespace varno::web {

// Position lives here and BarMove takes both coordinates, so a change of one resends the other as
// last set. An unchanged value costs no call into the page.
void PageBar::setLeft(int x) {
    if (x == x_) return;
    x_ = x;
    page::BarMove(id_, x_, y_);
}

void PageBar::setTop(int y) {
    if (y == y_) return;
    y_ = y;
    page::BarMove(id_, x_, y_);
}

void PageBar::setColour(Colour c) {
    // The routines dim every bar at once after each step (Board::dimAll), and
    // most are at rest already: only a change reaches the page.
    if (c == colour_) return;
    colour_ = c;
    page::BarColour(id_, c);
}

// No copy is kept, so a repeated name is sent again.
void PageBar::setSpokenName(const std::string& name) { page::BarName(id_, name); }

void PageAnnouncer::announce(const std::string& text) { page::Announce(id_, text); }

void PageLabel::setCaption(const std::string& text) {
    // text_ starts as the caption the element was made with, so setting that same caption first
    // sends nothing.
    if (text == text_) return;
    text_ = text;
    page::SetText(id_, text_);
}

void PageButton::setEnabled(bool on) {
    if (on == on_) return;
    on_ = on;
    page::SetEnabled(id_, on);
}

void PageListing::clear() {
    // With the count at 0, setChecked and select ignore every line until add is called again.
    count_ = 0;
    page::ListingClear(id_);
}

void PageListing::add(const std::string& text, bool enabled) {
    ++count_;
    // Set by every line but used up by one selection, so a listing of many lines runs the hook
    // once.
    fresh_ = true;
    page::ListingAdd(id_, text, enabled);
}

void PageListing::setChecked(int line, bool on) {
    if (line >= 0 && line < count_) page::ListingCheck(id_, line, on);
}

void PageListing::select(int line) {
    // An index out of range leaves fresh_ set, so the hook still waits for the first real
    // selection.
    if (line < 0 || line >= count_) return;
    if (fresh_) {
        // Cleared before the hook runs, because the hook may suspend the program; a selection made
        // meanwhile would not start it again. ListingSelect follows only after the hook returns.
        fresh_ = false;
        if (beforeFirstLine_) beforeFirstLine_();
    }
    page::ListingSelect(id_, line);
}

void PageWatch::clear() {
    rows_ = 0;
    page::WatchClear(id_);
}

void PageWatch::setValue(int row, const std::string& text) {
    // Rows count from 0 in the order appended: after two appends, 0 and 1 pass and 2 is dropped.
    if (row >= 0 && row < rows_) page::WatchSet(id_, row, text);
}

void PageWatch::append(const std::string& name, const std::string& text) {
    ++rows_;
    page::WatchAppend(id_, name, text);
}

void PageChooser::choose(int index) {
    // A separator may be chosen, as in the window; Start with it runs nothing.
    if (index < -1 || index >= kEntryCount) return;
    index_ = index;
    page::ChooserSet(id_, index);
}

// Makes the page's elements in the layout's order, named as the window
// names its controls (the page puts those Tab reaches in the tab order the
// facts give it).
struct PageControls::Maker {
    // The deques of `c` own the adapters, and the makers return pointers into them. Adding at the
    // end of a deque leaves earlier elements where they are; a vector could move them and leave
    // those pointers dangling.
    PageControls& c;
    const Catalogue& texts;

    static std::string S(std::string_view s) { return std::string(s); }
    std::string S(const Text& t) const { return std::string(texts(t)); }

    // The number is dropped, as no adapter drives a frame after it is made.
    void frame(const layout::Control& l) { page::MakeFrame(S(l.name), S(l.spoken), l.left, l.top, l.width, l.height); }
    LabelControl* label(const layout::Control& l) {
        const layout::Control* caption = layout::CaptionFor(l.name);
        const int id = page::MakeLabel(S(l.name), l.parent == layout::Parent::BarArea, l.left, l.top, S(l.caption),
                                       caption ? S(caption->name) : "");
        return &c.labels_.emplace_back(id, S(l.caption));
    }
    ButtonControl* button(const layout::Control& l) {
        // The command travels as its number, and Page::deliver casts a click's argument back to a
        // Command, so both sides must use the same numbering.
        return &c.buttons_.emplace_back(page::MakeButton(S(l.name), l.left, l.top, l.width, l.height, S(l.caption),
                                                         S(l.hint), l.command ? static_cast<int>(*l.command) : -1,
                                                         S(l.key), layout::KeyDescription(texts, l), l.keyOnly));
    }
    ChooserControl* chooser(const layout::Control& l) {
        const int id = page::MakeChooser(S(l.name), S(l.spoken), l.left, l.top, l.width, l.height);
        // Added in the order of kEntries, so a position in the page's chooser is the list index
        // that choose takes.
        for (const Entry& e : kEntries) page::ChooserAdd(id, S(e.caption));
        page::ChooserSet(id, -1);
        return &c.chooser_.emplace_back(id);
    }
    WatchControl* watch(const layout::Control& l) {
        return &c.watch_.emplace_back(page::MakeWatch(S(l.name), S(l.spoken), l.left, l.top, l.width, l.height,
                                                      S(layout::kWatchColumns[0]), S(layout::kWatchColumns[1])));
    }
    ListingControl* listing(const layout::Control& l) {
        return &c.listing_.emplace_back(page::MakeListing(S(l.name), S(l.spoken), l.left, l.top, l.width, l.height));
    }
    BarControl* bar(int row, int index, const layout::BarPlace& p) {
        const int id = page::MakeBar(layout::BarName(row, index), p.left, p.top, p.height, p.colour);
        // The adapter starts with the very place and colour the element was made with. If they
        // differed, the setters could take a needed change for no change and skip it.
        return &c.bars_.emplace_back(id, p.left, p.top, p.height, p.colour);
    }
};

PageControls::PageControls(const Catalogue& texts) {
    // Configure must precede every maker call. The announcer is added to the views separately,
    // since Maker has no function for it.
    page::Configure(PageFactsJson());
    Maker make{*this, texts};
    views_ = MakeControls(make);
    views_.announcer = &announcer_.emplace_back(page::MakeAnnouncer());
}

}  // namespace varno::web
