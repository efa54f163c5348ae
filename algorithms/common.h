// SPDX-License-Identifier: GPL-3.0-or-later
// Small shapes that several sort routines share.
#pragma once

#include <initializer_list>
#include <string>

#include "board/context.h"

namespace varno {

// Adds the lines in order; those whose numbers are in `greyed` are added as
// non-executable (declarations), all others as executable.
void AddListing(Context& ctx, std::initializer_list<const char*> lines, std::initializer_list<int> greyed);

// Adds the lines in order; the first `declarations` lines are non-executable.
void AddListing(Context& ctx, std::initializer_list<const char*> lines, int declarations);

}  // namespace varno
