/*
 * Sets each row of the text table into a label, once for each of five languages, and reports the
 * characters that its fonts lack.
 */
#include "core/config/config_manager.h"
#include "core/text/string_template.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace core {
namespace {

using Texts = EngineTest;

TEST_F(Texts, TheFontsHaveEveryCharacterOfEveryLanguage) {
    for (const char* language : {"English", "ChineseSimplified", "ChineseTraditional", "Japanese", "Korean"}) {
        mSettings.language = language;
        Restart();
        // Turns the language into the form the config expects: ChineseSimplified becomes
        // "chinese", while ChineseTraditional becomes "chinesetraditional".
        ConfigManager::onLanguageConvert = [&](auto&&) { return Replace(ToLower(language), "simplified", ""); };
        Text& label = Node::Create("Label").Add<Text>();
        for (const StringTemplate* row : StringTemplate::Lis()) {
            label.SetText(row->text);
            EXPECT_TRUE(label.MissingCharacters().empty()) << language << " " << row->key;
        }
    }
}

}  // namespace
}  // namespace core
