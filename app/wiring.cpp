// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wiring.h"

namespace varno {

// Returns the address of the pointer itself, so MakeControls can store the new label through it.
LabelControl** CounterLabel(BoardViews& v, std::string_view name) {
    if (name == "comparisons") return &v.comparisons;
    if (name == "exchanges") return &v.exchanges;
    return nullptr;
}

}  // namespace varno
