// SPDX-License-Identifier: GPL-3.0-or-later
// Straight insertion: the names of its listing's lines.
#pragma once

namespace varno::insertion {

// The lines of the listing by name, in their order: the routine announces
// them, and the tests name them.
enum Line {
    kProcedure,
    kVar,
    kBegin,
    kFor,
    kJFromI,
    kWhile,
    kSwap,
    kPrevJ,
    kWhileEnd,
    kForEnd,
    kEnd,
};

}  // namespace varno::insertion
