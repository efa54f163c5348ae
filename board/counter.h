// SPDX-License-Identifier: GPL-3.0-or-later
// A count the window shows: comparisons or exchanges. The number is kept
// here; the label only shows it. After a Finish the count is unknown, shown
// as "???", until the next reset.
#pragma once

#include <limits>
#include <optional>
#include <string>

#include "port/port.h"

namespace varno {

class Counter {
public:
    explicit Counter(LabelControl& view) : view_(view) {}

    std::optional<long long> value() const { return value_; }

    void reset() { show(0); }
    void step() {
        if (value_ && *value_ < std::numeric_limits<long long>::max()) show(*value_ + 1);
    }
    void forget() {
        value_.reset();
        view_.setCaption("???");
    }

private:
    void show(long long v) {
        value_ = v;
        view_.setCaption(std::to_string(v));
    }

    LabelControl& view_;
    std::optional<long long> value_ = 0;
};

}  // namespace varno
