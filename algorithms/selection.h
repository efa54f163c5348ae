// SPDX-License-Identifier: GPL-3.0-or-later
// Selection with exchange: the names of its listing's lines.
#pragma once

namespace varno::selection {

// The lines of the listing by name, in their order: the routine announces
// them, and the tests name them.
enum Line {
    kProcedure,
    kVarI,
    kVarJ,
    kVarK,
    kBegin,
    kForJ,
    kKFromJ,
    kForI,
    kIf,
    kKFromI,
    kForIEnd,
    kSwap,
    kForJEnd,
    kEnd,
};

}  // namespace varno::selection
