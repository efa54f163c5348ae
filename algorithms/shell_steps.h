// SPDX-License-Identifier: GPL-3.0-or-later
// The table of diminishing steps that both table-driven Shell sorts walk,
// and the two texts the user sees it as.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "algorithms/listing.h"
#include "algorithms/run.h"

namespace varno {

inline constexpr std::array<int, 5> kShellSteps{17, 9, 5, 3, 1};

namespace shell_steps_detail {
// A text composed from the table at compile time, so the listing and the
// watch can never disagree with the steps actually taken.
struct Composed {
    std::array<char, 64> chars{};
    std::size_t size = 0;

    constexpr void add(std::string_view text) {
        for (const char c : text) chars[size++] = c;
    }
    constexpr void add(int value) {
        char digits[12]{};
        int n = 0;
        do {
            digits[n++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value > 0);
        while (n > 0) chars[size++] = digits[--n];
    }
};

consteval Composed Joined(std::string_view open, std::string_view separator, std::string_view close) {
    Composed out;
    out.add(open);
    for (std::size_t k = 0; k < kShellSteps.size(); ++k) {
        if (k > 0) out.add(separator);
        out.add(kShellSteps[k]);
    }
    out.add(close);
    return out;
}

inline constexpr Composed kDeclaration = Joined("const a:array[1..5]of integer = (", ",", ");");
inline constexpr Composed kWatchText = Joined("(", ", ", ")");
}  // namespace shell_steps_detail

// Listing line 1 of both routines, "const a:array[1..5]of integer = (17,9,5,3,1);".
inline constexpr std::string_view kShellStepsDeclaration{shell_steps_detail::kDeclaration.chars.data(),
                                                         shell_steps_detail::kDeclaration.size};

// The watch text of "a", "(17, 9, 5, 3, 1)".
inline constexpr std::string_view kShellStepsWatchText{shell_steps_detail::kWatchText.chars.data(),
                                                       shell_steps_detail::kWatchText.size};

// The watch rows both routines show before their run: a, I, J, K and shag.
inline constexpr StartingWatchRow kShellWatch[] = {
    {"a", kShellStepsWatchText}, {"I", "0"}, {"J", "0"}, {"K", "0"}, {"shag", "0"}};

}  // namespace varno
