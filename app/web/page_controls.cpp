// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/web/page_controls.h"

#include <string>
#include <string_view>
#include <utility>

#include <emscripten/emscripten.h>

#include "algorithms/entries.h"
#include "app/layout.h"
#include "app/spoken.h"
#include "app/places.h"
#include "app/web/page_facts.h"
#include "app/wiring.h"

// Each call into the page beside its JavaScript: thin calls into VarnoPage
// (site/page.js), which owns the elements. The element makers return the
// element's number.
EM_JS(void, varno_page_configure, (const char* facts), { VarnoPage.configure(JSON.parse(UTF8ToString(facts))); });
EM_JS(int, varno_page_frame, (const char* name, const char* accessibleName, int left, int top, int width, int height),
      { return VarnoPage.frame(UTF8ToString(name), UTF8ToString(accessibleName), left, top, width, height); });
EM_JS(int, varno_page_label,
      (const char* name, int inBarArea, int left, int top, const char* caption, const char* heardAfter), {
          return VarnoPage.label(UTF8ToString(name), inBarArea, left, top, UTF8ToString(caption),
                                 UTF8ToString(heardAfter));
      });
EM_JS(int, varno_page_button,
      (const char* name, int left, int top, int width, int height, const char* caption, const char* hint, int command,
       const char* key, const char* keyDescription, int keyOnly),
      {
          return VarnoPage.button(UTF8ToString(name), left, top, width, height, UTF8ToString(caption),
                                  UTF8ToString(hint), command, UTF8ToString(key), UTF8ToString(keyDescription),
                                  keyOnly);
      });
EM_JS(int, varno_page_chooser, (const char* name, const char* accessibleName, int left, int top, int width, int height),
      { return VarnoPage.chooser(UTF8ToString(name), UTF8ToString(accessibleName), left, top, width, height); });
EM_JS(int, varno_page_watch,
      (const char* name, const char* accessibleName, int left, int top, int width, int height, const char* nameColumn,
       const char* valueColumn),
      {
          return VarnoPage.watch(UTF8ToString(name), UTF8ToString(accessibleName), left, top, width, height,
                                 UTF8ToString(nameColumn), UTF8ToString(valueColumn));
      });
EM_JS(int, varno_page_listing, (const char* name, const char* accessibleName, int left, int top, int width, int height),
      { return VarnoPage.listing(UTF8ToString(name), UTF8ToString(accessibleName), left, top, width, height); });
EM_JS(int, varno_page_bar, (const char* name, int left, int top, int height, int colour),
      { return VarnoPage.bar(UTF8ToString(name), left, top, height, colour); });
EM_JS(int, varno_page_announcer, (), { return VarnoPage.announcer(); });
EM_JS(void, varno_page_set_text, (int id, const char* text), { VarnoPage.setText(id, UTF8ToString(text)); });
EM_JS(void, varno_page_set_enabled, (int id, int on), { VarnoPage.setEnabled(id, on); });
EM_JS(void, varno_page_chooser_add, (int id, const char* caption),
      { VarnoPage.chooserAdd(id, UTF8ToString(caption)); });
EM_JS(void, varno_page_chooser_set, (int id, int index), { VarnoPage.chooserSet(id, index); });
EM_JS(void, varno_page_watch_clear, (int id), { VarnoPage.watchClear(id); });
EM_JS(void, varno_page_watch_append, (int id, const char* name, const char* value),
      { VarnoPage.watchAppend(id, UTF8ToString(name), UTF8ToString(value)); });
EM_JS(void, varno_page_watch_set, (int id, int row, const char* value),
      { VarnoPage.watchSet(id, row, UTF8ToString(value)); });
EM_JS(void, varno_page_listing_clear, (int id), { VarnoPage.listingClear(id); });
EM_JS(void, varno_page_listing_add, (int id, const char* text, int enabled),
      { VarnoPage.listingAdd(id, UTF8ToString(text), enabled); });
EM_JS(void, varno_page_listing_check, (int id, int line, int on), { VarnoPage.listingCheck(id, line, on); });
EM_JS(void, varno_page_listing_select, (int id, int line), { VarnoPage.listingSelect(id, line); });
EM_JS(void, varno_page_bar_move, (int id, int left, int top), { VarnoPage.barMove(id, left, top); });
EM_JS(void, varno_page_bar_colour, (int id, int colour), { VarnoPage.barColour(id, colour); });
EM_JS(void, varno_page_bar_name, (int id, const char* name), { VarnoPage.barName(id, UTF8ToString(name)); });
EM_JS(void, varno_page_announce, (int id, const char* text), { VarnoPage.announce(id, UTF8ToString(text)); });

namespace varno::web {

void PageBar::setLeft(int x) {
    if (x == x_) return;
    x_ = x;
    varno_page_bar_move(id_, x_, y_);
}

void PageBar::setTop(int y) {
    if (y == y_) return;
    y_ = y;
    varno_page_bar_move(id_, x_, y_);
}

void PageBar::setColour(Colour c) {
    // The routines dim every bar at once after each step (Board::dimAll), and
    // most are at rest already: only a change reaches the page.
    if (c == colour_) return;
    colour_ = c;
    varno_page_bar_colour(id_, static_cast<int>(c));
}

void PageBar::setSpokenName(const std::string& name) { varno_page_bar_name(id_, name.c_str()); }

void PageAnnouncer::announce(const std::string& text) { varno_page_announce(id_, text.c_str()); }

void PageLabel::setCaption(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    varno_page_set_text(id_, text_.c_str());
}

void PageButton::setEnabled(bool on) {
    if (on == on_) return;
    on_ = on;
    varno_page_set_enabled(id_, on);
}

void PageListing::clear() {
    count_ = 0;
    varno_page_listing_clear(id_);
}

void PageListing::add(const std::string& text, bool enabled) {
    ++count_;
    fresh_ = true;
    varno_page_listing_add(id_, text.c_str(), enabled);
}

void PageListing::setChecked(int line, bool on) {
    if (line >= 0 && line < count_) varno_page_listing_check(id_, line, on);
}

void PageListing::select(int line) {
    if (line < 0 || line >= count_) return;
    if (fresh_) {
        fresh_ = false;
        if (beforeFirstLine_) beforeFirstLine_();
    }
    varno_page_listing_select(id_, line);
}

void PageWatch::clear() {
    rows_ = 0;
    varno_page_watch_clear(id_);
}

void PageWatch::setValue(int row, const std::string& text) {
    if (row >= 0 && row < rows_) varno_page_watch_set(id_, row, text.c_str());
}

void PageWatch::append(const std::string& name, const std::string& text) {
    ++rows_;
    varno_page_watch_append(id_, name.c_str(), text.c_str());
}

void PageChooser::choose(int index) {
    // A separator may be chosen, as in the window; Start with it runs nothing.
    if (index < -1 || index >= kEntryCount) return;
    index_ = index;
    varno_page_chooser_set(id_, index);
}

// Makes the page's elements in the layout's order, named as the window
// names its controls.
struct PageControls::Maker {
    PageControls& c;
    const Catalogue& texts;

    static std::string S(std::string_view s) { return std::string(s); }
    std::string S(const Text& t) const { return std::string(texts(t)); }

    void frame(const layout::Control& l) {
        varno_page_frame(S(l.name).c_str(), S(l.spoken).c_str(), l.left, l.top, l.width, l.height);
    }
    LabelControl* label(const layout::Control& l) {
        const layout::Control* caption = layout::CaptionFor(l.name);
        const int id = varno_page_label(S(l.name).c_str(), l.parent == layout::Parent::BarArea, l.left, l.top,
                                        S(l.caption).c_str(), caption ? S(caption->name).c_str() : "");
        return &c.labels_.emplace_back(id, S(l.caption));
    }
    ButtonControl* button(const layout::Control& l) {
        return &c.buttons_.emplace_back(
            varno_page_button(S(l.name).c_str(), l.left, l.top, l.width, l.height, S(l.caption).c_str(),
                              S(l.hint).c_str(), l.command ? static_cast<int>(*l.command) : -1, S(l.key).c_str(),
                              layout::KeyDescription(texts, l).c_str(), l.keyOnly));
    }
    ChooserControl* chooser(const layout::Control& l) {
        const int id = varno_page_chooser(S(l.name).c_str(), S(l.spoken).c_str(), l.left, l.top, l.width, l.height);
        for (const Entry& e : kEntries) varno_page_chooser_add(id, S(e.caption).c_str());
        varno_page_chooser_set(id, -1);
        return &c.chooser_.emplace_back(id);
    }
    WatchControl* watch(const layout::Control& l) {
        return &c.watch_.emplace_back(varno_page_watch(S(l.name).c_str(), S(l.spoken).c_str(), l.left, l.top, l.width,
                                                       l.height, S(layout::kWatchColumns[0]).c_str(),
                                                       S(layout::kWatchColumns[1]).c_str()));
    }
    ListingControl* listing(const layout::Control& l) {
        return &c.listing_.emplace_back(
            varno_page_listing(S(l.name).c_str(), S(l.spoken).c_str(), l.left, l.top, l.width, l.height));
    }
    BarControl* bar(int row, int index, const layout::BarPlace& p) {
        const int id =
            varno_page_bar(layout::BarName(row, index).c_str(), p.left, p.top, p.height, static_cast<int>(p.colour));
        return &c.bars_.emplace_back(id, p.left, p.top, p.height, p.colour);
    }
};

PageControls::PageControls(const Catalogue& texts) {
    varno_page_configure(PageFactsJson().c_str());
    Maker make{*this, texts};
    views_ = MakeControls(make);
    views_.announcer = &announcer_.emplace_back(varno_page_announcer());
}

}  // namespace varno::web
