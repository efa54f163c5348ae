#include "algorithms/shell_steps.h"

namespace varno {
namespace {

std::string Joined(const char* separator) {
    std::string out;
    for (std::size_t k = 0; k < kShellSteps.size(); ++k) {
        if (k > 0) out += separator;
        out += std::to_string(kShellSteps[k]);
    }
    return out;
}

}  // namespace

// Composed from the table rather than written out, so the listing and the
// watch can never disagree with the steps actually taken.
std::string ShellStepsDeclaration() { return "const a:array[1..5]of integer = (" + Joined(",") + ");"; }

std::string ShellStepsWatchText() { return "(" + Joined(", ") + ")"; }

}  // namespace varno
