// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 read one character at a time: the names the tracer folds and the
// words from outside a message quotes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace varno {

struct Utf8Char {
    std::size_t length;  // bytes; 0 where the bytes at that place are not a well-formed character
    std::uint32_t code;  // the character's number (the byte itself where length is 0)
};

// The character at s[i]: refused (length 0) are a stray continuation byte,
// an overlong form, a surrogate and a cut-off sequence.
constexpr Utf8Char Utf8At(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char c = b(0);
    if (c < 0x80) return {1, c};
    std::size_t n = 0;
    std::uint32_t code = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the second byte's range
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        code = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        code = c & 0x0Fu;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        code = c & 0x07u;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return {0, c};
    }
    if (s.size() - i < n || b(1) < lo || b(1) > hi) return {0, c};
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(k) & 0xC0) != 0x80) return {0, c};
        code = (code << 6) | (b(k) & 0x3Fu);
    }
    return {n, code};
}

}  // namespace varno
