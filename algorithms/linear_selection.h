// SPDX-License-Identifier: GPL-3.0-or-later
// Linear selection: the names of its listing's lines.
#pragma once

namespace varno::linear_selection {

// The lines of the listing by name, in their order: the routine announces
// them, and the tests name them.
enum Line {
    kProcedure,
    kVar,
    kBegin,
    kCopy,
    kForJ,
    kFirstK,
    kForI,
    kIf,
    kKFromI,
    kTakeBack,
    kForJEnd,
    kEnd,
};

}  // namespace varno::linear_selection
