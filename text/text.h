// SPDX-License-Identifier: GPL-3.0-or-later
// A text a user reads, named once where it is written: the screens, the
// page and the recorder show it through the catalogue, which gives it in the
// user's language, and code and tests name it by its id, never by its words.
#pragma once

#include <string_view>

namespace varno {

struct Text {
    std::string_view id;      // stable: a translation is keyed by it
    std::string_view source;  // Russian, exactly as the program shows it
};

namespace text_detail {
consteval bool IsId(std::string_view id) {
    if (id.empty() || id.front() == '.' || id.back() == '.') return false;
    for (const char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.')) return false;
    return true;
}
void BadTextId();  // never defined: calling it from a constant expression fails the build
}  // namespace text_detail

// The form the catalogue's extractor looks for (xgettext --keyword=NC_:1c,2):
// the id is gettext's context, the Russian its message. A text with
// placeholders (see Fill) stands after a comment "xgettext:c-format". An id other than
// lower-case words joined by dots and underscores does not compile.
consteval Text NC_(const char* id, const char* source) {
    if (!text_detail::IsId(id)) text_detail::BadTextId();
    return Text{id, source};
}

// Words every language shows alike ("<<", a number): no id, so no
// translation is looked for.
constexpr Text Verbatim(std::string_view shown) { return Text{{}, shown}; }

}  // namespace varno
