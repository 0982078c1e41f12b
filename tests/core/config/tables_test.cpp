/*
 * Feeds small made-up tables to the template classes and checks how they parse cells, find rows,
 * link to each other, pick a language variant and reload. A test registers its rows with Provide
 * and then reads them through the static lookups of the class. Loaded rows are shared by the whole
 * process, so a test that needs a second version calls Restart or ConfigManager::Reset to have the
 * text read afresh.
 */
#include "core/config/tables.h"

#include "core/config/config_manager.h"
#include "core/text/string_template.h"
#include "engine/scene/resources.h"
#include "support/engine_test.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Tables : public EngineTest {
protected:
    /// Cells are separated by '|' here.
    static void Provide(std::string_view resource, const std::vector<std::string>& rows) {
        // Turns "b:2|1" into "b:2%^%1" and puts "%-%" with a line break between rows, so a cell
        // given here cannot itself contain '|'.
        Resources::Provide(resource, "txt", Replace(Join(rows, "%-%\n"), "|", "%^%"));
    }
    // Shows a null row as "-", which lets a test tell an unresolved reference from one that was
    // left out.
    template <class Row>
    static std::string Keys(const std::vector<const Row*>& rows) {
        std::vector<std::string> keys;
        for (const Row* row : rows) keys.push_back(row != nullptr ? row->key : "-");
        return Join(keys, " ");
    }
};

TEST_F(Tables, LookUpByWholeKeyPartsInFileOrder) {
    Provide("GlobalTemplate", {"b:2|1", "7|2", "b|3", "bb|4", "b:1|5|surplus"});
    EXPECT_EQ(Keys(GlobalTemplate::Lis()), "b:2 7 b bb b:1");
    // Keys are compared part by part between colons, so "b" finds "b:2", "b" and "b:1" but not
    // "bb", and the order is that of the file.
    EXPECT_EQ(Keys(GlobalTemplate::Lis("b")), "b:2 b b:1");
    // The arguments join into the key "b:1", which is the last row.
    EXPECT_EQ(GlobalTemplate::Tem("b", 1), GlobalTemplate::Dic().back().second);
    EXPECT_EQ(GlobalTemplate::Tem(7)->value, 2);
    EXPECT_EQ(GlobalTemplate::Tem("c"), nullptr);
    // Tem answers a missing key with null, whereas Value throws.
    EXPECT_THAT([] { GlobalTemplate::Value("c"); }, ThrowsMessage<Error>(HasSubstr("GlobalTemplate has no row \"c\"")));
}

TEST_F(Tables, ReadEachKindOfCellLeniently) {
    Provide("SoundTemplate", {"a| two\nlines |0.5||true", "b||x|1|1"});
    Provide("UrgentTaskTemplate", {"name||| 12 |jump|1.5", "number||||4|", "case||||Jump|", "range||||77|"});
    const SoundTemplate &a = SoundTemplate::Require("a"), &b = SoundTemplate::Require("b");
    // The empty volume reads as 0, and spaces and line breaks inside a text cell are kept.
    EXPECT_EQ(std::tie(a.ClipPath, a.Delay, a.volume, a.IsLoop), std::tuple(" two\nlines ", 0.5f, 0.f, true));
    // The unreadable "x" becomes 0, and "1" does not count as true.
    EXPECT_EQ(std::tie(b.Delay, b.volume, b.IsLoop), std::tuple(0.f, 1.f, false));

    std::vector<std::string_view> types;
    for (const UrgentTaskTemplate* task : UrgentTaskTemplate::Lis()) types.push_back(ToString(task->type));
    // A type may be given by name or by number, so "jump" and "4" agree. "Jump" differs in case
    // and 77 names no type, so both become None.
    EXPECT_THAT(types, ElementsAre("jump", "jump", "None", "None"));
    EXPECT_EQ(UrgentTaskTemplate::Tem("name")->gemRewardCount, 12);
    // "1.5" is not cut down to 1 but read as 0, while the spaces around 12 do no harm.
    EXPECT_EQ(UrgentTaskTemplate::Tem("name")->value, 0);
}

TEST_F(Tables, ResolveReferences) {
    Provide("StringTemplate", {"@a|A", "@b|B"});
    Provide("MessageTemplate", {"gap|@b,,@a", "empty|", "absent|@x,@a, @b"});
    // The empty entry between the two commas is skipped, and text is the first entry of the list.
    EXPECT_EQ(Keys(MessageTemplate::Tem("gap")->textList), "@b @a");
    EXPECT_EQ(MessageTemplate::Tem("gap")->text, StringTemplate::Tem("@b"));
    EXPECT_EQ(Keys(MessageTemplate::Tem("empty")->textList), "");
    // An unknown key keeps its place as null. The space before "@b" is not trimmed, so that key is
    // unknown too.
    EXPECT_EQ(Keys(MessageTemplate::Tem("absent")->textList), "- @a -");
    EXPECT_EQ(MessageTemplate::Tem("absent")->text, nullptr);
}

TEST_F(Tables, StopAtAMalformedRowAndKeepThoseBefore) {
    // In turn: a missing cell, a vector with two numbers, a repeated key and an empty row.
    for (const char* bad : {"short|1,2,3", "vector|1,2|1,1,1", "good|1,2,3|1,1,1", ""}) {
        Restart();
        Provide("BloodGrooveTemplate", {"good|1,2,3|1,1,1", bad, "later|1,2,3|1,1,1"});
        EXPECT_THAT(BloodGrooveTemplate::Serialize, ThrowsMessage<Error>(HasSubstr("BloodGrooveTemplate, row 2")));
        // Loading ends at the bad row, so "later" is never added, but the row before it stays
        // usable.
        EXPECT_EQ(Keys(BloodGrooveTemplate::Lis()), "good") << bad;
    }
}

TEST_F(Tables, ChooseTheirVariantsByLanguage) {
    // Every variant's key carries its file's suffix, so the returned keys tell which file each
    // table was read from.
    const auto variants = [&](const char* language, const char* converted = nullptr) {
        mSettings.language = language;
        Restart();
        if (converted != nullptr) ConfigManager::onLanguageConvert = [=](const std::string&) { return converted; };
        for (const std::string suffix : {"", "_Chinese", "_ChineseTraditional", "_Japanese", "_Korean"}) {
            Provide("StringTemplate" + suffix, {"text" + suffix + "|"});
            Provide("CombKillTemplate" + suffix, {"combo" + suffix + "|||"});
        }
        return Keys(StringTemplate::Lis()) + " " + Keys(CombKillTemplate::Lis());
    };
    EXPECT_EQ(variants("French"), "text combo");
    // CombKillTemplate keeps to its plain file here even though a "_Japanese" one was provided.
    EXPECT_EQ(variants("Japanese"), "text_Japanese combo");
    EXPECT_EQ(variants("Korean"), "text_Korean combo_Korean");
    // The setting alone leads to the "_Chinese" files; the traditional ones are reached below
    // through the value the hook returns, whatever its case.
    EXPECT_EQ(variants("ChineseTraditional"), "text_Chinese combo_Chinese");
    EXPECT_EQ(variants("English", "chinesetraditional"), "text_ChineseTraditional combo_ChineseTraditional");
}

TEST_F(Tables, ReloadWithoutPullingRowsFromTheirHolders) {
    Provide("StringTemplate", {"@a|old {0}"});
    const StringTemplate* held = StringTemplate::Tem("@a");
    Provide("StringTemplate", {"@a|new {0}"});
    ConfigManager::Reset();
    EXPECT_EQ(StringTemplate::Text("@a", 5), "new 5");
    // A row obtained before the reset must stay readable with its old text, since callers may
    // still hold the pointer.
    EXPECT_EQ(held->text, "old {0}");

    // A missing text comes back as its own key and leaves an error in the log, rather than
    // throwing.
    EXPECT_EQ(StringTemplate::Text("@missing"), "@missing");
    EXPECT_THAT(TakeErrors(), HasSubstr("@missing"));
}

}  // namespace
}  // namespace core
