// The table of diminishing steps that both table-driven Shell sorts walk,
// and the two texts the user sees it as.
#pragma once

#include <array>
#include <string>

namespace varno {

inline constexpr std::array<int, 5> kShellSteps{17, 9, 5, 3, 1};

// Listing line 1, "const a:array[1..5]of integer = (17,9,5,3,1);".
std::string ShellStepsDeclaration();

// The watch text of "a", "(17, 9, 5, 3, 1)".
std::string ShellStepsWatchText();

}  // namespace varno
