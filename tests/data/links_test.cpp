/*
 * Checks that names written in the code and in the data lead to something that exists.
 * LiteralsLike scans the game's sources for quoted strings of a given shape, and the first test
 * looks each one up as a text, sound or resource. The other tests start from the data: they build
 * the templates, read the raw tables, and ask for sounds, reminders and ad rules.
 */
#include <nlohmann/json.hpp>
#include <regex>

#include "data/data_test.h"
#include "engine/scene/templates.h"

namespace app {
namespace {

using Links = DataTest;

/// The string literals in the game's sources, comments aside, that `shape` matches whole.
std::set<std::string> LiteralsLike(const char* shape) {
    const std::regex wanted(shape);
    std::set<std::string> found;
    // The sources are expected in a src folder beside the assets, so the test needs the source
    // tree and not just a built game.
    const std::filesystem::path sources = Engine::Get().Settings().assetsDir.parent_path() / "src";
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
        if (!file.is_regular_file()) continue;
        for (const std::string& line : Split(*ReadFile(file), "\n")) {
            // Once the comment is cut off, splitting at the quotes puts the literals at odd
            // places: f("a", "b") gives f( then a, then a comma, then b. The loop stops before the
            // last part, so a quote that is not closed on its line is left out.
            const std::vector<std::string> parts = Split(line.substr(0, line.find("// ")), "\"");
            for (size_t inside = 1; inside + 1 < parts.size(); inside += 2)
                if (std::regex_match(parts[inside], wanted)) found.insert(parts[inside]);
        }
    }
    // Without this, a wrong folder or pattern would leave the callers' loops with nothing to
    // check, and they would pass.
    EXPECT_FALSE(found.empty()) << shape;
    return found;
}

TEST_F(Links, TheCodeNamesOnlyWhatExists) {
    for (const std::string& key : LiteralsLike(R"(@\w+)")) EXPECT_THAT(key, IsAText());
    for (const std::string& key : LiteralsLike(R"([1-9]\d{3}(_[a-z])?)")) EXPECT_THAT(key, IsASound());
    for (const std::string& path : LiteralsLike(R"((UI|Prefabs|Effect|Entities|Textures)(/\w+)+)")) {
        // A path may also name a folder, which counts as existing when it lists at least one JSON
        // file.
        const bool isFolder = !Resources::List(path, "json").empty();
        EXPECT_TRUE(Resources::Exists(path, "json") || Resources::Exists(path, "png") || isFolder) << path;
    }
}

// Building a template checks its components, fields, node paths, models and sprites.
TEST_F(Links, EveryTemplateBuilds) {
    int built = 0;
    for (const char* folder : {"UI", "Prefabs", "Effect", "Entities"}) {
        for (const std::string& path : Resources::List(folder, "json")) {
            const Json& document = *Resources::LoadJson(path);
            const auto has = [&](const char* key) { return document.contains(key); };
            // A document with none of these keys is data of some other kind and is not
            // instantiated.
            if (std::ranges::none_of(std::array{"template", "model", "components", "children"}, has)) continue;
            Guard(path, [&] { Instantiate(path).DestroyNow(); });
            ++built;
        }
    }
    EXPECT_GT(built, 0);
}

TEST_F(Links, TableFilesHaveNoStraySeparators) {
    for (const std::string& table : Resources::List("", "txt")) {
        const std::string text = Resources::Read(table, "txt");
        // Windows line endings fail too, as they contain a carriage return.
        EXPECT_FALSE(text.empty() || text.ends_with('\n') || text.find('\r') != std::string::npos) << table;
    }
}

TEST_F(Links, SoundsAndRemindersResolve) {
    for (const SoundTemplate* sound : SoundTemplate::Lis()) {
        EXPECT_TRUE(Resources::Exists(sound->ClipPath, "ogg")) << sound->key;
        EXPECT_TRUE(sound->volume > 0 && sound->volume <= 1) << sound->key;
    }
    for (const char* day : {"nextday", "thirdday", "fourthday"})
        EXPECT_NE(MessageTemplate::Require("notify", day).text, nullptr);
}

TEST_F(Links, EveryRewardedPlacementHasARule) {
    Game().SetLevelIndex(100);
    const auto names = EnumNames(eAdsTag{});
    // The place in the name list is cast back to the tag, which relies on the enum counting up
    // from 0 without gaps. The comparison works both ways: a name with the prefix must be allowed,
    // and any other must be refused.
    for (size_t tag = 0; tag < names.size(); ++tag)
        EXPECT_EQ(Game().GetCanRewardAds(static_cast<eAdsTag>(tag), false), names[tag].starts_with("ad_reward_"))
            << names[tag];
}

}  // namespace
}  // namespace app
