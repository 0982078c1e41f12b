/*
 * Loads levels from JSON and checks what the map makes of them: the faults it reports, its
 * lengths, the damage of its traps, the shadow map, and the JSON it writes back. Serialize takes
 * either the JSON itself or a template row that names a resource. The flag after it tells whether
 * the shadow map is set up, and loads that follow one another in a loop each get a fresh map.
 */
#include "engine/render/render_settings.h"
#include "engine/scene/resources.h"
#include "world/elements/hazards.h"
#include "world/map/game_world_utils.h"
#include "world/world_test.h"

namespace world {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using LevelFile = WorldTest;

TEST_F(LevelFile, AFaultEndsTheLoadAndNamesTheFileAndTheKey) {
    // Number kinds are strict: posZ takes no 40.0 and pz no 100. 1LL << 40 is whole but too big
    // for 32 bits, while -2'000'000'000 fits and is refused as too far.
    const struct {
        const char* pointer;
        Json value;  // null takes the key away
        const char* error;
    } kFaults[] = {
        {"/MapSegments", Json::array(), R"(: "MapSegments" is empty)"},
        {"/MapElements", nullptr, R"(: "MapElements" is missing)"},
        {"/MapSegments/1/length", 0, R"(: MapSegments[1]: "length" must be above 0)"},
        {"/MapSegments/1/posZ", 40.0, R"(: MapSegments[1]: "posZ" must be an integer)"},
        {"/MapSegments/1/posZ", 1LL << 40, R"(: MapSegments[1]: "posZ" must be an integer)"},
        {"/MapSegments/5/posZ", -2'000'000'000, R"(: MapSegments[5]: "posZ" is too far)"},
        {"/MapSegments/0/path", "Nowhere", R"(: MapSegments[0]: "path" cannot be used)"},
        {"/MapElements/0", 7, R"(: MapElements[0]: "path" is missing)"},
        {"/MapElements/0/pz", 100, R"(: MapElements[0]: "pz" must be a real)"},
        {"/MapElements/0/px", 1e300, R"(: MapElements[0]: "px" must be a real)"},
        {"/MapElements/0/path", "Entities/Map/Meadow/Farm", R"(: MapElements[0]: "path" names a template that is no)"},
        {"/MapElements/0/path", "Entities/MapElement/Cliff/Drop", R"(: MapElements[0]: "rbx" is missing)"},
        {"/ShadowMap", {{"path", "Nowhere"}}, R"(: ShadowMap: ")"},
    };
    for (const auto& [pointer, value, error] : kFaults) {
        Json level = Level({Element("Trap/Mine", kForward * 100.f)});
        // erase takes a plain key, so the slash is skipped, and a null value works only for a key
        // at the top level. The assignment also adds a key that is not there yet.
        if (value.is_null())
            level.erase(pointer + 1);
        else
            level[Json::json_pointer(pointer)] = value;
        NewMap();
        EXPECT_THAT([&] { mMap->Serialize(level, true, "Levels/Bad"); },
                    ThrowsMessage<Error>(HasSubstr(std::string("Levels/Bad") + error)));
    }

    LevelInfoTemplate row;
    row.key = "L99";
    row.JsonName = "Levels/Nowhere";
    EXPECT_THAT([&] { mMap->Serialize(row, true); }, ThrowsMessage<Error>(HasSubstr(R"("L99": "JsonName")")));
}

TEST_F(LevelFile, TheNearestFinishCountsAndALapIsAllTheSegments) {
    mMap->Serialize(Level({Element("Terminal/Finish", kForward * 300.f), Element("Terminal/Finish", kForward * 500.f)}),
                    false);
    // The finish at 300 decides, not the one at 500, and length goes 1 beyond it.
    EXPECT_EQ(mMap->length, 301);
    EXPECT_EQ(mMap->mapLength, 240);
    EXPECT_EQ(GameWorldUtils::CalcMapSegmentSize(Node::Create("NoMeshes")), kZero);
}

TEST_F(LevelFile, TrapsGrowEveryTenLevels) {
    const auto damageAt = [this](int level) {
        NewMap();
        Game().SetLevelIndex(level);
        Resources::Provide("Test/Level", "json", Level({Element("Trap/Mine", kForward * 100.f)}).dump());
        LevelInfoTemplate row;
        row.JsonName = "Test/Level";
        mMap->Serialize(row, false);
        return mMap->GetNode().Find<MapElementTrap>("Mine")->AP;
    };
    const float base = damageAt(9);
    const float step = GameManager::GetGlobalTemplateABTString("TrapP2");
    EXPECT_FLOAT_EQ(damageAt(10), base * (1 + step));
    // One step is added for every full ten levels, on the base and not compounded: with a step of
    // 0.1, level 10 gives 1.1 times the base and level 29 gives 1.2.
    EXPECT_FLOAT_EQ(damageAt(29), base * (1 + 2 * step));
}

TEST_F(LevelFile, TheShadowMapIsSetOnlyWhenAskedFor) {
    Json level = Level();
    level["ShadowMap"] = {{"path", "DefaultShadowMap"}, {"width", 48.0}, {"height", 240.0}, {"offset", -40.0}};
    for (const bool needed : {false, true}) {
        NewMap();
        mMap->Serialize(level, needed);
        EXPECT_EQ(RenderSettings::Get().globals.GetFloat(kShadowMapHeight), needed ? 240 : 0);
    }
    GameWorldUtils::SetDefaultShadowMap();
    EXPECT_EQ(RenderSettings::Get().globals.GetFloat(kShadowMapHeight), 1);
}

// Between them the game's levels hold every type, and trains and tanks with the traps that they add.
TEST_F(LevelFile, AMapIsWrittenBackAsItWasRead) {
    for (const std::string& path : Resources::List("Levels", "json")) {
        SCOPED_TRACE(path);
        NewMap();
        Json level = *Resources::LoadJson(path);
        mMap->Serialize(level, false);
        level.erase("ShadowMap");
        // The written JSON goes through text so that its numbers are typed as if read from a file.
        // flatten turns both into lists of path and value, which can be walked side by side once
        // their sizes agree.
        const Json read = level.flatten(), written = Json::parse(mMap->ToJson().dump()).flatten();
        ASSERT_EQ(written.size(), read.size());
        for (auto a = read.begin(), b = written.begin(); a != read.end(); ++a, ++b) {
            ASSERT_EQ(b.key(), a.key());
            // A whole number against a real one falls to the else and fails there, since 1 and 1.0
            // are dumped differently.
            if (a->is_number_float() && b->is_number_float())
                EXPECT_NEAR(DeltaAngle(*a, *b), 0, 0.01f) << a.key();  // an angle may come back a turn on
            else
                EXPECT_EQ(b->dump(), a->dump()) << a.key();
        }
    }
}

}  // namespace
}  // namespace world
