// SPDX-License-Identifier: GPL-3.0-or-later
// A count the window shows: comparisons or exchanges. The number is kept
// here; the label only shows it, while the run is drawn. After a Finish the
// count is unknown, shown as "???", until the next reset.
#pragma once

#include <limits>
#include <optional>
#include <string>

#include "port/port.h"
#include "port/run_mode.h"

namespace varno {

class Counter {
public:
    Counter(LabelControl& view, const RunMode& mode) : view_(view), mode_(mode) {}

    std::optional<long long> value() const { return value_; }

    void reset() { set(0); }
    void step() {
        if (value_ && *value_ < std::numeric_limits<long long>::max()) set(*value_ + 1);
    }
    void forget() { set(std::nullopt); }
    // Puts back a value kept earlier.
    void set(std::optional<long long> v) {
        value_ = v;
        if (mode_.drawn()) draw();
    }
    void draw() { view_.setCaption(value_ ? std::to_string(*value_) : "???"); }

private:
    LabelControl& view_;
    const RunMode& mode_;
    std::optional<long long> value_ = 0;
};

}  // namespace varno
