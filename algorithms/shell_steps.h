// SPDX-License-Identifier: GPL-3.0-or-later
// The table of diminishing steps that both table-driven Shell sorts walk,
// and the two texts the user sees it as.
#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "algorithms/run.h"

namespace varno {

inline constexpr std::array<int, 5> kShellSteps{17, 9, 5, 3, 1};

// Listing line 1, "const a:array[1..5]of integer = (17,9,5,3,1);".
std::string ShellStepsDeclaration();

// The watch text of "a", "(17, 9, 5, 3, 1)".
std::string ShellStepsWatchText();

// What both routines show before their run: the watch rows a, I, J, K and
// shag, the three declaration lines, then the executable `body` lines.
void ShowShellTrace(Run& run, std::initializer_list<const char*> body);

}  // namespace varno
