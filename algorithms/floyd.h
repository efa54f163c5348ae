// SPDX-License-Identifier: GPL-3.0-or-later
// Floyd's heap sort: the sift step, shared by the build and the selection phase.
#pragma once

#include "algorithms/run.h"

namespace varno {

// Sifts the value at heap position L down through positions L..R. Heap
// position h lives in slot (0, 26 - h), so the root is the rightmost slot.
void FloydSift(Run& run, int L, int R);

}  // namespace varno

namespace varno::floyd {

// The lines of the listing by name, in their order: the routine announces
// them, and the tests name them.
enum Line {
    kProcedure,
    kFloyd,
    kFloydVar,
    kFloydIJX,
    kFloydBegin,
    kIFromL,
    kJFromI,
    kX,
    kIfSibling,
    kToSibling,
    kWhile,
    kSwap,
    kIFromJ,
    kNextJFromI,
    kIfNextSibling,
    kToNextSibling,
    kWhileEnd,
    kFloydEnd,
    kVar,
    kLR,
    kBegin,
    kFirstR,
    kFirstL,
    kBuild,
    kPrevL,
    kBuildFloyd,
    kBuildEnd,
    kSelect,
    kSelectSwap,
    kPrevR,
    kSelectFloyd,
    kSelectEnd,
    kEnd,
};

}  // namespace varno::floyd
