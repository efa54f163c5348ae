// SPDX-License-Identifier: GPL-3.0-or-later
// Bubble sort: the names of its listing's lines.
#pragma once

namespace varno::bubble {

// The lines of the listing by name, in their order: the routine announces
// them, and the tests name them.
enum Line {
    kProcedure,
    kVarIJ,
    kVarE,
    kBegin,
    kFirstJ,
    kRepeat,
    kNoSwapsYet,
    kFor,
    kIf,
    kSwap,
    kSwapMade,
    kIfEnd,
    kForEnd,
    kNextJ,
    kUntil,
    kEnd,
};

}  // namespace varno::bubble
