// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's own tables as JSON, for the browser tests to hold the page
// to: what the page's script is told (page_facts.h), the entries, the
// window's layout and its tab order, the first shuffle, and, where the
// figure tables are linked in, every row of them that states both counters.
// Usage: varno_web_tables <out.json> (written whole or not at all)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "algorithms/entries.h"
#include "app/layout.h"
#include "app/web/page_facts.h"
#include "text/catalogue.h"
#include "sim/sim.h"
#ifdef VARNO_WITH_FIGURES
#include "algorithms/figures.h"
#endif

namespace {

std::string Quoted(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

const char* KindName(varno::layout::Kind k) {
    using varno::layout::Kind;
    switch (k) {
        case Kind::Frame: return "Frame";
        case Kind::Label: return "Label";
        case Kind::Button: return "Button";
        case Kind::Combo: return "Combo";
        case Kind::Watch: return "Watch";
        case Kind::Listing: return "Listing";
    }
    return "";
}

template <class Items, class One>
std::string List(const Items& items, One one) {
    std::string out;
    for (const auto& item : items) {
        const std::string s = one(item);
        if (!s.empty()) out += (out.empty() ? "" : ",\n  ") + s;
    }
    return "[\n  " + out + "\n]";
}

std::string Tables() {
    using namespace varno;
    // Each text in Russian, and in English under "en".
    const Catalogue en = Catalogue::For("en");
    const std::string entries = List(kEntries, [&](const Entry& e) {
        return "{\"id\":" + Quoted(e.id) + ",\"caption\":" + Quoted(e.caption.source) +
               ",\"en\":{\"caption\":" + Quoted(en(e.caption)) + "}}";
    });
    const std::string controls = List(layout::kControls, [&](const layout::Control& c) {
        return "{\"name\":" + Quoted(c.name) + ",\"kind\":\"" + KindName(c.kind) + "\",\"parent\":\"" +
               (c.parent == layout::Parent::BarArea ? "BarArea" : "Window") + "\",\"left\":" + std::to_string(c.left) +
               ",\"top\":" + std::to_string(c.top) + ",\"width\":" + std::to_string(c.width) +
               ",\"height\":" + std::to_string(c.height) + ",\"caption\":" + Quoted(c.caption.source) +
               ",\"hint\":" + Quoted(c.hint.source) + ",\"keyOnly\":" + (c.keyOnly ? "true" : "false") +
               ",\"en\":{\"caption\":" + Quoted(en(c.caption)) + ",\"hint\":" + Quoted(en(c.hint)) +
               ",\"spoken\":" + Quoted(en(c.spoken)) + "}}";
    });
    // Read from the layout itself, not from the facts: a test holds the
    // page's order to it.
    const std::string tabOrder = List(layout::kTabOrder, [](std::string_view name) { return Quoted(name); });
    std::string shuffle;
    for (int v : sim::kFirstShuffle) shuffle += (shuffle.empty() ? "" : ",") + std::to_string(v);
    std::string figures = "[]";
#ifdef VARNO_WITH_FIGURES
    // The page's input option for the presets clicked before a run; rows
    // with other presets are left to the desktop's own tests.
    auto input = [](const std::vector<Command>& presets) -> const char* {
        if (presets.empty()) return "";
        if (presets == kDescending) return "desc";
        if (presets == kShuffled) return "random";
        return nullptr;
    };
    auto stated = [](const std::string& s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    };
    figures = List(AllFigureCases(), [&](const FigureCase* c) -> std::string {
        const char* in = input(c->presets);
        if (!in || !stated(c->comparisons) || !stated(c->exchanges)) return "";
        return "{\"name\":" + Quoted(c->name) +
               ",\"entry\":" + Quoted(kEntries[static_cast<std::size_t>(c->entry)].id) + ",\"input\":" + Quoted(in) +
               ",\"comparisons\":" + Quoted(c->comparisons) + ",\"exchanges\":" + Quoted(c->exchanges) + "}";
    });
#endif
    return "{\"facts\":" + web::PageFactsJson() + ",\n\"entries\":" + entries + ",\n\"layout\":" + controls +
           ",\n\"tabOrder\":" + tabOrder + ",\n\"firstShuffle\":[" + shuffle + "],\n\"figures\":" + figures + "}\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: varno_web_tables <out.json>\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::path part = out;
    part += ".part";
    {
        std::ofstream f(part, std::ios::binary | std::ios::trunc);
        f << Tables();
        if (!f.flush()) {
            std::fprintf(stderr, "varno_web_tables: cannot write %s\n", part.c_str());
            std::filesystem::remove(part);
            return 1;
        }
    }
    std::error_code ec;
    std::filesystem::rename(part, out, ec);
    if (ec) {
        std::fprintf(stderr, "varno_web_tables: cannot write %s: %s\n", out.c_str(), ec.message().c_str());
        std::filesystem::remove(part);
        return 1;
    }
    return 0;
}
