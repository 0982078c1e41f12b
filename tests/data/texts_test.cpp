/*
 * Compares the texts of each language with those of the language the test starts in, and checks
 * that the pictures named by the texts and tables exist. Every language is switched to by changing
 * the setting and relaunching, after which the same tables are read again.
 */
#include <regex>

#include "data/data_test.h"

namespace app {
namespace {

using Texts = DataTest;

/// Each key with the placeholders of its text.
std::map<std::string, std::set<std::string>> Outline() {
    const std::regex placeholder(R"(\{\d\})");
    std::map<std::string, std::set<std::string>> outline;
    for (const StringTemplate* row : StringTemplate::Lis()) {
        EXPECT_TRUE(row->key.starts_with('@') && !row->text.empty()) << row->key;
        // A set, so a translation may reorder or repeat placeholders: "{1} of {0}" matches
        // "{0}/{1}", but dropping one of them fails.
        outline[row->key] = {std::sregex_token_iterator(row->text.begin(), row->text.end(), placeholder), {}};
    }
    return outline;
}

TEST_F(Texts, EveryLanguageHasEveryKeyTranslated) {
    const auto outline = Outline();
    std::map<std::string, std::string> english;
    // Copied as strings before the first relaunch, because the tables are then read anew in
    // another language.
    for (const StringTemplate* row : StringTemplate::Lis()) english[row->key] = row->text;
    const std::regex word("[a-z]{3}");

    for (const char* language : {"ChineseSimplified", "ChineseTraditional", "Japanese", "Korean"}) {
        SCOPED_TRACE(language);
        mSettings.language = language;
        Relaunch();
        EXPECT_EQ(Outline(), outline);
        // An unchanged text is a failure only if it has three small Latin letters in a row, so
        // "OK" or "100%" may stay the same.
        for (const StringTemplate* row : StringTemplate::Lis())
            EXPECT_FALSE(row->text == english[row->key] && std::regex_search(row->text, word)) << row->key;
    }
}

TEST_F(Texts, EveryLanguageHasItsPictures) {
    for (const char* language : {"English", "ChineseSimplified", "ChineseTraditional", "Japanese", "Korean"}) {
        SCOPED_TRACE(language);
        mSettings.language = language;
        Relaunch();
        // The text of this key is itself the path of a picture, so each language can name its own.
        EXPECT_TRUE(Resources::Exists(StringTemplate::Text("@100001"), "png"));
        EXPECT_GE(CombKillTemplate::Lis().size(), 6u);
        for (const CombKillTemplate* combo : CombKillTemplate::Lis()) {
            EXPECT_THAT((std::array{combo->icon, combo->numbericon}), testing::Each(IsASpriteOf(UIAtlas::Game)));
            EXPECT_THAT(combo->soundKey, IsASound());
        }
    }
}

}  // namespace
}  // namespace app
