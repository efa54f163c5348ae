// SPDX-License-Identifier: GPL-3.0-or-later
// The files that name the program outside its window (the desktop entry,
// the software centre's listing, the page's manifest and its <noscript>)
// are written by hand; each must say exactly what the catalogue says, in
// Russian and in English, so a text changed in one place cannot drift.
#include "app/identity.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "text/catalogue.h"

namespace varno {
namespace {

std::string Read(const std::string& relative) {
    std::ifstream in(std::string(VARNO_SOURCE_DIR) + "/" + relative);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Identity, TheFilesThatNameTheProgramSayWhatTheCatalogueSays) {
    const Catalogue ru, en = Catalogue::For("en");
    ASSERT_EQ(en.language(), "en");
    const auto has = [](const std::string& file, const std::string& text) {
        return Read(file).find(text) != std::string::npos ? ::testing::AssertionSuccess()
                                                          : ::testing::AssertionFailure() << file << " lacks: " << text;
    };
    const auto s = [](std::string_view v) { return std::string(v); };
    const std::string desktop = "data/org.varno.varno.desktop", metainfo = "data/org.varno.varno.metainfo.xml",
                      manifest = "app/web/site/manifest.webmanifest",
                      manifestEn = "app/web/site/manifest.en.webmanifest", page = "app/web/site/index.html";
    using namespace identity;
    const std::pair<std::string, std::string> cases[] = {
        {desktop, "\nName[ru]=" + s(ru(kName)) + "\n"},
        {desktop, "\nGenericName=" + s(en(kGenericName)) + "\n"},
        {desktop, "\nGenericName[ru]=" + s(ru(kGenericName)) + "\n"},
        {desktop, "\nComment=" + s(en(kComment)) + "\n"},
        {desktop, "\nComment[ru]=" + s(ru(kComment)) + "\n"},
        {metainfo, "<name xml:lang=\"ru\">" + s(ru(kName)) + "</name>"},
        {metainfo, "<summary>" + s(en(kSummary)) + "</summary>"},
        {metainfo, "<summary xml:lang=\"ru\">" + s(ru(kSummary)) + "</summary>"},
        {manifest, "\"name\": \"" + s(ru(kName)) + "\""},
        {manifest, "\"short_name\": \"" + s(ru(kShortName)) + "\""},
        {manifest, "\"description\": \"" + s(ru(kSummary)) + "\""},
        {manifestEn, "\"name\": \"" + s(en(kName)) + "\""},
        {manifestEn, "\"short_name\": \"" + s(en(kShortName)) + "\""},
        {manifestEn, "\"description\": \"" + s(en(kSummary)) + "\""},
        {manifestEn, "\"lang\": \"en\""},
        {page, "<title>" + s(ru(kName)) + "</title>"},
        {page, "<p lang=\"ru\">" + s(ru(kNoScript)) + "</p>"},
        {page, "<p lang=\"en\">" + s(en(kNoScript)) + "</p>"},
    };
    for (const auto& [file, text] : cases) EXPECT_TRUE(has(file, text));
    // The English differs from the Russian, so the cases above cannot pass
    // on a missing translation.
    EXPECT_NE(en(kSummary), ru(kSummary));
}

}  // namespace
}  // namespace varno
