// SPDX-License-Identifier: GPL-3.0-or-later
// The files that name the program outside its window (the desktop entry,
// the software centre's listing, the page's manifests and its <noscript>)
// are written by the build from the catalogue (cmake/identity_files.cmake);
// each must say exactly what the catalogue says, in every language the
// program ships, as the program itself looks the texts up.
#include "app/identity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "text/catalogue.h"

namespace varno {
namespace {

std::string Read(const std::string& name) {
    std::ifstream in(std::string(VARNO_IDENTITY_DIR) + "/" + name);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Identity, TheFilesThatNameTheProgramSayWhatTheCatalogueSaysInEveryLanguage) {
    using namespace identity;
    const std::string desktop = Read("org.varno.varno.desktop"), metainfo = Read("org.varno.varno.metainfo.xml"),
                      page = Read("index.html");
    ASSERT_FALSE(desktop.empty() || metainfo.empty() || page.empty()) << VARNO_IDENTITY_DIR;
    EXPECT_NE(page.find("<title>" + std::string(Catalogue()(kName)) + "</title>"), std::string::npos);
    for (const std::string_view language : ShippedLanguages()) {
        const Catalogue texts = Catalogue::For(language);
        ASSERT_EQ(texts.language(), language);
        const auto s = [&](const Text& text) { return std::string(texts(text)); };
        const std::string l(language);
        std::string tag = l;  // as a page writes a language: pt-BR
        std::replace(tag.begin(), tag.end(), '_', '-');
        const std::string manifestName = language == "ru" ? "manifest.webmanifest" : "manifest." + l + ".webmanifest";
        const std::string manifest = Read(manifestName);
        // English is what the desktop and the software centre show where no
        // translation serves; there it calls the program by its own name.
        const bool english = language == "en";
        const std::string key = english ? "" : "[" + l + "]", lang = english ? "" : " xml:lang=\"" + l + "\"",
                          name = english ? "Varno" : s(kName);
        const std::pair<const std::string*, std::string> cases[] = {
            {&desktop, "\nName" + key + "=" + name + "\n"},
            {&desktop, "\nGenericName" + key + "=" + s(kGenericName) + "\n"},
            {&desktop, "\nComment" + key + "=" + s(kComment) + "\n"},
            {&desktop, "\nKeywords" + key + "=" + s(kKeywords) + "\n"},
            {&metainfo, "<name" + lang + ">" + name + "</name>"},
            {&metainfo, "<summary" + lang + ">" + s(kSummary) + "</summary>"},
            {&metainfo, "<p" + lang + ">" + s(kDescription) + "</p>"},
            {&manifest, "\"name\": \"" + s(kName) + "\""},
            {&manifest, "\"short_name\": \"" + s(kShortName) + "\""},
            {&manifest, "\"description\": \"" + s(kSummary) + "\""},
            {&manifest, "\"lang\": \"" + tag + "\""},
            {&page, "<p lang=\"" + tag + "\">" + s(kNoScript) + "</p>"},
        };
        for (const auto& [file, text] : cases) {
            const char* which = file == &desktop ? "the desktop entry" : file == &metainfo ? "AppStream" : "the page";
            EXPECT_NE(file->find(text), std::string::npos)
                << language << ": " << (file == &manifest ? manifestName : which) << " lacks: " << text;
        }
    }
    // English differs from Russian, so the cases cannot pass on a missing
    // translation.
    EXPECT_NE(Catalogue::For("en")(kSummary), Catalogue()(kSummary));
}

}  // namespace
}  // namespace varno
