// SPDX-License-Identifier: GPL-3.0-or-later
// The shaker sort: the names of its listing's lines.
#pragma once

namespace varno::shaker {

// The lines of the listing by name, in their order: the routine announces
// them, and the tests name them.
enum Line {
    kProcedure,
    kVarIK,
    kVarE,
    kBegin,
    kFirstK,
    kRepeat,
    kNoSwapsYet,
    kUpFor,
    kUpIf,
    kUpSwap,
    kUpSwapMade,
    kUpIfEnd,
    kUpForEnd,
    kIfSwapped,
    kNoSwapsDownYet,
    kDownFor,
    kDownIf,
    kDownSwap,
    kDownSwapMade,
    kDownIfEnd,
    kDownForEnd,
    kIfSwappedEnd,
    kNextK,
    kUntil,
    kEnd,
};

}  // namespace varno::shaker
