// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/shell_steps.h"

#include "algorithms/common.h"
#include "tracer/tracer.h"

namespace varno {
namespace {

// Builds in place: GCC 12 warns (-Wrestrict, falsely) on literal + string.
std::string Joined(const char* open, const char* separator, const char* close) {
    std::string out = open;
    for (std::size_t k = 0; k < kShellSteps.size(); ++k) {
        if (k > 0) out += separator;
        out += std::to_string(kShellSteps[k]);
    }
    out += close;
    return out;
}

}  // namespace

// Composed from the table rather than written out, so the listing and the
// watch can never disagree with the steps actually taken.
std::string ShellStepsDeclaration() { return Joined("const a:array[1..5]of integer = (", ",", ");"); }

std::string ShellStepsWatchText() { return Joined("(", ", ", ")"); }

void ShowShellTrace(Context& ctx, std::initializer_list<const char*> body) {
    ClearTrace(ctx);
    ShowVar(ctx, "a", ShellStepsWatchText());
    ShowVar(ctx, "I", "0");
    ShowVar(ctx, "J", "0");
    ShowVar(ctx, "K", "0");
    ShowVar(ctx, "shag", "0");
    AddCodeLine(ctx, "procedure ShSort;", false);
    AddCodeLine(ctx, ShellStepsDeclaration(), false);
    AddCodeLine(ctx, "var i,j,k,shag:integer;", false);
    AddListing(ctx, body, 0);
}

}  // namespace varno
