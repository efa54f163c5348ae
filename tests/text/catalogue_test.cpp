// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace varno {
namespace {

std::vector<unsigned char> ReadImage() {
    std::ifstream in(VARNO_CATALOGUE_FIXTURE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Catalogue, GivesTheTranslationOfTheseWordsUnderThisIdElseTheRussian) {
    const std::vector<unsigned char> image = ReadImage();
    ASSERT_FALSE(image.empty()) << VARNO_CATALOGUE_FIXTURE;
    const std::optional<Catalogue> en = Catalogue::Read("en", image);
    ASSERT_TRUE(en);
    EXPECT_EQ(en->language(), "en");
    const struct {
        Text text;
        std::string_view shown;
    } cases[] = {
        {NC_("control.start", "Запустить"), "Start"},
        // The same words under another id are another text.
        {NC_("control.start.hint", "Запустить"), "Start the run"},
        // Ids that are prefixes of each other stay apart.
        {NC_("a", "Б"), "B"},
        {NC_("a.b", "Б"), "AB"},
        // Words changed since the translation was made: shown as written.
        {NC_("label.old", "Новые слова"), "Новые слова"},
        {NC_("label.untranslated", "Без перевода"), "Без перевода"},
        {NC_("label.unknown", "Нет в каталоге"), "Нет в каталоге"},
        {NC_("format.key", "Клавиша %s"), "Key %s"},
    };
    for (const auto& c : cases) EXPECT_EQ((*en)(c.text), c.shown) << c.text.id;
    // Russian shows every text as written.
    EXPECT_EQ(Catalogue()(NC_("control.start", "Запустить")), "Запустить");
}

TEST(Catalogue, RefusesAnImageThatIsNotOne) {
    const std::vector<unsigned char> image = ReadImage();
    ASSERT_GT(image.size(), 40u);
    EXPECT_FALSE(Catalogue::Read("en", std::span(image).first(image.size() - 1)));  // a string's NUL cut off
    EXPECT_FALSE(Catalogue::Read("en", std::span(image).first(19)));
    std::vector<unsigned char> wrong = image;
    wrong[0] ^= 1;  // magic
    EXPECT_FALSE(Catalogue::Read("en", wrong));
    wrong = image;
    wrong[8] = 0xff;  // more texts than the tables hold
    EXPECT_FALSE(Catalogue::Read("en", wrong));
    wrong = image;
    const std::uint32_t originals = wrong[12] | wrong[13] << 8;
    wrong[originals + 4 + 3] = 0x7f;  // a text's offset past the end
    EXPECT_FALSE(Catalogue::Read("en", wrong));
}

TEST(Catalogue, FillsPlaceholdersInTurn) {
    EXPECT_EQ(Fill("%s, позиция %d", {"Сортируемый массив", "3"}), "Сортируемый массив, позиция 3");
    EXPECT_EQ(Fill("100%% %s", {"done"}), "100% done");
    EXPECT_EQ(Fill("%s and %s", {"one"}), "one and %s");  // a value short: left standing
    EXPECT_EQ(Fill("%x %", {"unused"}), "%x %");
    EXPECT_EQ(Fill("%s", {"%d"}), "%d");  // a value is not read again
}

// zxx (ISO 639: no linguistic content) and und (undetermined) stand below
// for languages the program does not speak: po/LINGUAS can name neither
// (cmake/languages.cmake), so the cases hold whatever language it adds.

TEST(Catalogue, ShipsRussianFirstThenEveryLanguageOfLINGUAS) {
    std::vector<std::string> listed{"ru"};
    std::ifstream linguas(VARNO_SOURCE_DIR "/po/LINGUAS");
    ASSERT_TRUE(linguas) << VARNO_SOURCE_DIR "/po/LINGUAS";
    for (std::string line; std::getline(linguas, line);) {
        if (line.starts_with("#")) continue;
        std::istringstream words(line);
        for (std::string language; words >> language;) listed.push_back(language);
    }
#ifdef VARNO_PSEUDO_LANGUAGE
    if (std::find(listed.begin(), listed.end(), VARNO_PSEUDO_LANGUAGE) == listed.end())
        listed.push_back(VARNO_PSEUDO_LANGUAGE);
#endif
    const std::vector<std::string_view> shipped = ShippedLanguages();
    EXPECT_EQ(std::vector<std::string>(shipped.begin(), shipped.end()), listed);
    EXPECT_NE(std::find(listed.begin(), listed.end(), "en"), listed.end());
    for (const std::string_view language : shipped) EXPECT_EQ(Catalogue::For(language).language(), language);
    EXPECT_EQ(Catalogue::For("zxx").language(), "ru");
    EXPECT_EQ(Catalogue::For("").language(), "ru");
}

TEST(Catalogue, ChoosesTheLanguageAsGettextDoes) {
    const char* unset = nullptr;
    const struct {
        const char *language, *lcAll, *lcMessages, *lang;
        std::string_view shown;
    } cases[] = {
        {unset, unset, unset, "en_US.UTF-8", "en"},
        {unset, unset, unset, "en_GB", "en"},
        {unset, unset, unset, "zxx_ZZ.UTF-8", "ru"},
        {unset, unset, unset, "ru_RU.UTF-8", "ru"},
        {unset, unset, unset, "C.UTF-8", "ru"},
        {unset, unset, unset, "C", "ru"},
        {unset, unset, unset, "POSIX", "ru"},
        {unset, unset, unset, unset, "ru"},
        // LC_ALL, then LC_MESSAGES, then LANG; an empty one counts as unset.
        {unset, "ru_RU.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "ru"},
        {unset, "", "en_US.UTF-8", "ru_RU.UTF-8", "en"},
        {unset, unset, "", "en_US.UTF-8", "en"},
        // LANGUAGE's list instead, the first language served winning...
        {"zxx:en", unset, unset, "zxx_ZZ.UTF-8", "en"},
        {"ru:en", unset, unset, "en_US.UTF-8", "ru"},
        {"und::zxx", unset, unset, "en_US.UTF-8", "ru"},
        // ... but not where messages are not to be translated at all.
        {"en", unset, unset, "C.UTF-8", "ru"},
        {"en", "POSIX", unset, "en_US.UTF-8", "ru"},
        {"en", unset, unset, unset, "ru"},
    };
    for (const auto& c : cases) {
        const auto show = [](const char* v) { return v ? "'" + std::string(v) + "'" : std::string("unset"); };
        EXPECT_EQ(LanguageFor(MessagePreferences(c.language, c.lcAll, c.lcMessages, c.lang)), c.shown)
            << "LANGUAGE=" << show(c.language) << " LC_ALL=" << show(c.lcAll) << " LC_MESSAGES=" << show(c.lcMessages)
            << " LANG=" << show(c.lang);
    }
}

TEST(Catalogue, ChoosesThePagesLanguageFromTheBrowsers) {
    const struct {
        std::vector<std::string> languages;
        std::string_view shown;
    } cases[] = {
        {{"en-GB"}, "en"},         {{"EN-us"}, "en"}, {{"zxx-ZZ", "en"}, "en"}, {{"ru", "en-US"}, "ru"},
        {{"und-ZZ", "zxx"}, "ru"}, {{}, "ru"},        {{"", "en"}, "en"},       {{"english"}, "ru"},
    };
    for (const auto& c : cases) {
        std::string all;
        for (const std::string& l : c.languages) all += "'" + l + "' ";
        EXPECT_EQ(LanguageFor(c.languages), c.shown) << all;
    }
}

}  // namespace
}  // namespace varno
