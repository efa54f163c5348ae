// SPDX-License-Identifier: GPL-3.0-or-later
// Shell's sort by bubbling: the names of its listing's lines.
#pragma once

namespace varno::shell_bubble {

// The lines of the listing by name, in their order: the routine announces
// them, and the tests name them.
enum Line {
    kProcedure,
    kVar,
    kBegin,
    kFirstN,
    kWhileN,
    kK,
    kForJ,
    kIFromJ,
    kWhileI,
    kIf,
    kSwap,
    kPrevI,
    kWhileIEnd,
    kForJEnd,
    kHalveN,
    kWhileNEnd,
    kEnd,
};

}  // namespace varno::shell_bubble
