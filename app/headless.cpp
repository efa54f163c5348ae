// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/headless.h"

#include "app/command.h"
#include "app/wiring.h"

namespace varno {

// MakeControls asks this for each control. The pointers handed out lead into the PlainControls
// object, which keeps ownership, so its containers must not move their elements as they grow.
struct PlainControls::Maker {
    PlainControls& c;
    const Catalogue& texts;
    void frame(const layout::Control&) {}
    LabelControl* label(const layout::Control& l) {
        PlainLabel& label = c.labels_.emplace_back();
        label.setCaption(std::string(texts(l.caption)));
        return &label;
    }
    ButtonControl* button(const layout::Control&) { return &c.buttons_.emplace_back(); }
    ChooserControl* chooser(const layout::Control&) { return &c.chooser; }
    WatchControl* watch(const layout::Control&) { return &c.watch; }
    ListingControl* listing(const layout::Control&) { return &c.listing; }
    BarControl* bar(int, int, const layout::BarPlace& p) {
        return &c.bars_.emplace_back(p.left, p.top, p.height, p.colour);
    }
};

PlainControls::PlainControls(const StandIns& standIns, const Catalogue& texts) {
    Maker make{*this, texts};
    views_ = MakeControls(make, [&](Views& v) {
        v.announcer = &announcer;
        if (standIns) standIns(v);
    });
}

// The cast holds only where the bar is still one that Maker made.
PlainBar& PlainControls::bar(int row, int index) { return static_cast<PlainBar&>(*views_.board.bar({row, index})); }

void PlainToolkit::processMessages() {
    if (clock_.takeFadeTick()) program_.fadeTick();
}

void PlainToolkit::run(int entry) {
    // Chosen before the click, because Start reads the entry from the chooser.
    controls_.chooser.idx = entry;
    Click(program_, Command::Start);
}

Micros RunLength(int entry, const StartingRow& row) {
    PlainToolkit program;
    PlaceStartingRow(program.program(), row);
    // Taken once the row is placed, so the result covers the run alone.
    const Micros start = program.now();
    program.run(entry);
    return program.now() - start;
}

}  // namespace varno
