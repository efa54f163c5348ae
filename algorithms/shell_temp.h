// SPDX-License-Identifier: GPL-3.0-or-later
// Shell's sort with a temporary variable: the names of its listing's lines.
#pragma once

namespace varno::shell_temp {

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
    kTakeOut,
    kJ,
    kWhile,
    kShift,
    kPrevJ,
    kWhileEnd,
    kPutBack,
    kForIEnd,
    kForKEnd,
    kEnd,
};

}  // namespace varno::shell_temp
