// SPDX-License-Identifier: GPL-3.0-or-later
// Floyd's heap sort: the sift step, shared by the build and the selection phase.
#pragma once

#include "algorithms/run.h"

namespace varno {

// Sifts the value at heap position L down through positions L..R. Heap
// position h lives in slot (0, 26 - h), so the root is the rightmost slot.
void FloydSift(Run& run, int L, int R);

}  // namespace varno
