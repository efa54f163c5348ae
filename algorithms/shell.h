// SPDX-License-Identifier: GPL-3.0-or-later
// Shell's sort: the names of its listing's lines.
#pragma once

namespace varno::shell {

// The lines of the listing by name, in their order: the routine announces
// them, and the tests name them.
enum Line {
    kProcedure,
    kSteps,
    kVar,
    kBegin,
    kForK,
    kShag,
    kForI,
    kJ,
    kWhile,
    kSwap,
    kPrevJ,
    kWhileEnd,
    kForIEnd,
    kForKEnd,
    kEnd,
};

}  // namespace varno::shell
