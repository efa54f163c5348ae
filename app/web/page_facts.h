// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's script must know of the program, written once here: the
// window's size, the kinds of input it queues and of wait a test may hold,
// a colour's style class, the order Tab takes. The module hands it to the
// page as JSON when it opens; the browser tests read the same JSON from the
// tables the test build writes.
#pragma once

#include <string>
#include <string_view>

#include "app/layout.h"
#include "port/port.h"

namespace varno::web {

// What the user did on the page, as the page's script queues it.
// OpenAt is the page's own: the address's moment, queued as the page opens.
enum class InputKind { Click = 0, Tick = 1, Choose = 2, OpenAt = 3 };
struct Input {
    InputKind kind;
    int arg;  // the command, the listing line or the list index
};

// A wait on the virtual clock, as the test build's hook is told of it.
enum class WaitKind { Pause = 0, GlideFrame = 1 };

// The style class of a bar of this colour (style.css).
constexpr const char* ColourClass(Colour c) {
    switch (c) {
        case Colour::Red: return "red";
        case Colour::Yellow: return "yellow";
        case Colour::Face: return "face";
    }
    return "";
}

inline std::string PageFactsJson() {
    auto number = [](auto v) { return std::to_string(static_cast<int>(v)); };
    // Two plain loops: a generic helper for both lists made the page's
    // opening measurably slower (bench/web.mjs).
    std::string colours, tabOrder;
    for (Colour c : {Colour::Red, Colour::Yellow, Colour::Face})
        colours += std::string(colours.empty() ? "" : ",") + "\"" + ColourClass(c) + "\"";
    for (std::string_view name : layout::kTabOrder)
        tabOrder += std::string(tabOrder.empty() ? "" : ",") + "\"" + std::string(name) + "\"";
    return "{\"width\":" + number(layout::kClientWidth) + ",\"height\":" + number(layout::kClientHeight) +
           ",\"input\":{\"click\":" + number(InputKind::Click) + ",\"tick\":" + number(InputKind::Tick) +
           ",\"choose\":" + number(InputKind::Choose) + ",\"openAt\":" + number(InputKind::OpenAt) +
           "},\"wait\":{\"pause\":" + number(WaitKind::Pause) + ",\"glideFrame\":" + number(WaitKind::GlideFrame) +
           "},\"colours\":[" + colours + "],\"tabOrder\":[" + tabOrder + "]}";
}

}  // namespace varno::web
