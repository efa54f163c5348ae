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

void ShowShellTrace(Run& run, std::initializer_list<const char*> body) {
    run.trace.clear();
    run.trace.show("a", ShellStepsWatchText());
    run.trace.show("I", "0");
    run.trace.show("J", "0");
    run.trace.show("K", "0");
    run.trace.show("shag", "0");
    run.trace.addLine("procedure ShSort;", false);
    run.trace.addLine(ShellStepsDeclaration(), false);
    run.trace.addLine("var i,j,k,shag:integer;", false);
    AddListing(run, body, 0);
}

}  // namespace varno
