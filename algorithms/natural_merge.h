// SPDX-License-Identifier: GPL-3.0-or-later
// Natural merge: the names of its listing's lines.
#pragma once

namespace varno::natural_merge {

// The lines of the listing by name, in their order: the routine announces
// them, and the tests name them.
enum Line {
    kProcedure,
    kVarF,
    kVarQ,
    kVarI,
    kBegin,
    kInitFalse,
    kInitTrue,
    kRepeat,
    kSplitF,
    kSplitFor,
    kIfRises,
    kPushRising,
    kElse,
    kPushFalling,
    kSwitchQueue,
    kElseEnd,
    kSplitForEnd,
    kPushLast,
    kMergeF,
    kMergeFor,
    kIfTrueEmpty,
    kPopFalseOnly,
    kIfFalseEmpty,
    kPopTrueOnly,
    kIfTrueSmaller,
    kPopTrue,
    kElseFalse,
    kPopFalse,
    kIfFalls,
    kNotSorted,
    kMergeForEnd,
    kUntil,
    kEnd,
};

}  // namespace varno::natural_merge
