// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a user reads, in the user's language. Russian is the source:
// each text is written in Russian where it is used (text.h), and the
// translations are compiled from po/<language>.po into the program, so the
// window, the page and the recorder read the same catalogue and need no file
// beside them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace varno {

class Catalogue {
public:
    // Russian: every text as written.
    Catalogue() = default;

    // The catalogue of a shipped language (see ShippedLanguages), Russian
    // for any other.
    static Catalogue For(std::string_view language);

    // A catalogue read from a compiled translation (msgfmt's .mo image, kept
    // by the caller), or nothing where the image is not one.
    static std::optional<Catalogue> Read(std::string_view language, std::span<const unsigned char> mo);

    std::string_view language() const { return language_; }

    // The text in this catalogue's language; its Russian where the
    // translation lacks it, or was made for other words than these.
    std::string_view operator()(const Text& text) const;

private:
    std::string_view language_ = "ru";
    std::span<const unsigned char> mo_;
    std::uint32_t count_ = 0, originals_ = 0, translations_ = 0;
};

// A text with placeholders filled: each %s and %d in turn by the next value
// (a number already written out), %% as %. The catalogue's check (msgfmt
// --check) keeps a translation's placeholders those of its Russian; a
// placeholder without a value is left as it stands.
std::string Fill(std::string_view format, std::initializer_list<std::string_view> values);

// "ru" first, then every language that po/LINGUAS names, as they are written
// there ("en", "pt_BR", ...).
std::vector<std::string_view> ShippedLanguages();

// The language to show for a user's preferences, best first, each a locale
// name ("en_US.UTF-8", "de_DE@euro") or a page's language tag ("en-GB"): the
// first that a shipped language serves (exactly or by its first part), Russian
// when none does.
std::string_view LanguageFor(std::span<const std::string> preferences);

// The preferences of a program's environment as gettext reads them: the
// locale of messages is LC_ALL, else LC_MESSAGES, else LANG (the first that
// is set and not empty); where it is C or POSIX (C.UTF-8 too) messages are
// untranslated, whatever LANGUAGE says; else LANGUAGE's list, where set,
// is taken instead of it. Arguments are the variables' values, nullptr where unset.
std::vector<std::string> MessagePreferences(const char* language, const char* lcAll, const char* lcMessages,
                                            const char* lang);

// The preferences of this process's environment.
std::vector<std::string> SystemMessagePreferences();

}  // namespace varno
