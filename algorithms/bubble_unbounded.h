// SPDX-License-Identifier: GPL-3.0-or-later
// Bubble sort without a bound: the names of its listing's lines.
#pragma once

namespace varno::bubble_unbounded {

// The lines of the listing by name, in their order: the routine announces
// them, and the tests name them.
enum Line {
    kProcedure,
    kVarI,
    kVarE,
    kBegin,
    kRepeat,
    kNoSwapsYet,
    kFor,
    kIf,
    kSwap,
    kSwapMade,
    kIfEnd,
    kForEnd,
    kUntil,
    kEnd,
};

}  // namespace varno::bubble_unbounded
