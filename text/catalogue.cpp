// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/catalogue.h"

#include <algorithm>
#include <cstdlib>

#include "text/shipped.h"

namespace varno {

namespace {

// GNU gettext's .mo layout: a header of 32-bit words (magic, revision,
// count, where the originals' and the translations' tables start), each
// table count pairs of (length, offset), the originals sorted by bytes.
constexpr std::uint32_t kMagic = 0x950412de;

std::uint32_t Word(std::span<const unsigned char> mo, std::uint32_t at) {
    // msgfmt writes the machine's order; ours is little-endian everywhere
    // the program runs (x86, WebAssembly).
    return static_cast<std::uint32_t>(mo[at]) | static_cast<std::uint32_t>(mo[at + 1]) << 8 |
           static_cast<std::uint32_t>(mo[at + 2]) << 16 | static_cast<std::uint32_t>(mo[at + 3]) << 24;
}

std::string_view StringAt(std::span<const unsigned char> mo, std::uint32_t table, std::uint32_t i) {
    const std::uint32_t length = Word(mo, table + 8 * i), offset = Word(mo, table + 8 * i + 4);
    return {reinterpret_cast<const char*>(mo.data()) + offset, length};
}

// Whether the image is what msgfmt writes: every table and string inside it,
// each string followed by its NUL. The images are the build's own; this
// keeps a broken one from being read past its end.
bool WellFormed(std::span<const unsigned char> mo) {
    if (mo.size() < 20 || Word(mo, 0) != kMagic) return false;
    const std::uint64_t n = Word(mo, 8), o = Word(mo, 12), t = Word(mo, 16);
    if (o + 8 * n > mo.size() || t + 8 * n > mo.size()) return false;
    for (std::uint64_t i = 0; i < n; ++i)
        for (const std::uint64_t table : {o, t}) {
            const std::uint64_t length = Word(mo, static_cast<std::uint32_t>(table + 8 * i));
            const std::uint64_t offset = Word(mo, static_cast<std::uint32_t>(table + 8 * i + 4));
            if (offset + length >= mo.size() || mo[offset + length] != 0) return false;
        }
    return true;
}

// Orders a stored key against gettext's key for a text with a context: the
// context, EOT, the message.
int CompareKey(std::string_view stored, const Text& text) {
    std::size_t at = 0;
    for (const std::string_view part : {text.id, std::string_view("\x04"), text.source}) {
        // Where the stored key ends first, its shorter piece orders before.
        const std::string_view piece = stored.substr(std::min(at, stored.size()), part.size());
        if (const int c = piece.compare(part); c != 0) return c;
        at += part.size();
    }
    return stored.size() > at ? 1 : 0;
}

}  // namespace

std::optional<Catalogue> Catalogue::Read(std::string_view language, std::span<const unsigned char> mo) {
    if (!WellFormed(mo)) return std::nullopt;
    Catalogue c;
    c.language_ = language;
    c.mo_ = mo;
    c.count_ = Word(mo, 8);
    c.originals_ = Word(mo, 12);
    c.translations_ = Word(mo, 16);
    return c;
}

Catalogue Catalogue::For(std::string_view language) {
    for (const ShippedCatalogue& shipped : ShippedCatalogues()) {
        if (shipped.language != language) continue;
        // The build wrote the image after msgfmt checked it: one it cannot
        // read is the build's fault, not the user's.
        if (std::optional<Catalogue> c = Read(shipped.language, shipped.mo)) return *c;
        std::abort();
    }
    return {};
}

std::string_view Catalogue::operator()(const Text& text) const {
    std::uint32_t lo = 0, hi = count_;
    while (lo < hi) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        const int c = CompareKey(StringAt(mo_, originals_, mid), text);
        if (c == 0) {
            const std::string_view t = StringAt(mo_, translations_, mid);
            return t.empty() ? text.source : t;
        }
        if (c < 0) lo = mid + 1;
        else hi = mid;
    }
    return text.source;
}

std::string Fill(std::string_view format, std::initializer_list<std::string_view> values) {
    std::string out;
    const std::string_view* next = values.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        const char after = i + 1 < format.size() ? format[i + 1] : '\0';
        if (c == '%' && after == '%') {
            out += '%';
            ++i;
        } else if (c == '%' && (after == 's' || after == 'd') && next != values.end()) {
            out += *next++;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<std::string_view> ShippedLanguages() {
    std::vector<std::string_view> all{"ru"};
    for (const ShippedCatalogue& shipped : ShippedCatalogues()) all.push_back(shipped.language);
    return all;
}

namespace {

// "en_US.UTF-8@euro" and "en-us" alike as "en_US"; "" where nothing is left.
std::string Normalized(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    std::string out;
    bool region = false;
    for (const char c : name) {
        if (c == '-' || c == '_') {
            region = true;
            out += '_';
        } else if (region) {
            out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        } else {
            out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
    }
    return out;
}

bool IsUntranslatedLocale(std::string_view locale) {
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

}  // namespace

std::string_view LanguageFor(std::span<const std::string> preferences) {
    const std::vector<std::string_view> shipped = ShippedLanguages();
    for (const std::string& preference : preferences) {
        const std::string name = Normalized(preference);
        if (name.empty()) continue;
        const std::string first = name.substr(0, name.find('_'));
        for (const std::string_view candidate : {std::string_view(name), std::string_view(first)})
            for (const std::string_view language : shipped)
                if (language == candidate) return language;
    }
    return "ru";
}

std::vector<std::string> MessagePreferences(const char* language, const char* lcAll, const char* lcMessages,
                                            const char* lang) {
    const auto set = [](const char* v) { return v != nullptr && *v != '\0'; };
    const char* locale = set(lcAll) ? lcAll : set(lcMessages) ? lcMessages : set(lang) ? lang : nullptr;
    if (locale == nullptr || IsUntranslatedLocale(locale)) return {};
    std::vector<std::string> out;
    if (set(language)) {
        std::string_view list(language);
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            if (colon != 0) out.emplace_back(list.substr(0, colon));
            if (colon == std::string_view::npos) break;
            list.remove_prefix(colon + 1);
        }
        return out;
    }
    return {locale};
}

std::vector<std::string> SystemMessagePreferences() {
    return MessagePreferences(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                              std::getenv("LANG"));
}

}  // namespace varno
