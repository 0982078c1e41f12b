/*
 * Covers the small helpers for amounts, table cells, colours, time stamps, screen shape, skins and
 * streamed files. The pure conversions run as plain tests; those that need a clock, a screen, a
 * scene or a data folder use the engine fixture. Much of the weight lies on bad input, which
 * raises an error in cell parsing but counts as absent for stamps and files.
 */
#include <fstream>

#include "core/config/cells.h"
#include "core/util/km_helper.h"
#include "core/util/pemba_helper.h"
#include "core/util/vexa_utils.h"
#include "engine/platform/screen.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/store/prefs_store.h"
#include "support/engine_test.h"

namespace core {
namespace {

using SmallHelpers = EngineTest;

TEST(ShortAmounts, RoundToTwoPlacesAndKeepNegativesPlain) {
    // 1005 is the hard case, as 1.005 has no exact binary form and lies just below the half. The
    // unit is chosen before rounding, so 999'999 gives 1000k and not 1m.
    for (const auto& [amount, text] : {std::pair{999, "999"},
                                       {1000, "1k"},
                                       {1005, "1.01k"},
                                       {1234, "1.23k"},
                                       {1500, "1.5k"},
                                       {999'999, "1000k"},
                                       {1'000'000, "1m"},
                                       {12'345'678, "12.35m"},
                                       {-5000, "-5000"}})
        EXPECT_EQ(KMHelper::KM(amount), text);
}

TEST(CellFormats, ParseOrRaiseAnError) {
    const Transform pose = PembaHelper::GetTransform("(1,2,3)_(0,90,0)_(-1,1,0.5)");
    EXPECT_EQ(pose.position, Vec3(1, 2, 3));
    EXPECT_THAT(pose.rotation * kForward, IsNear(kRight, 1e-5f));
    EXPECT_EQ(pose.scale, Vec3(-1, 1, 0.5f));
    EXPECT_EQ(PembaHelper::GetColorByString("255_0_51"), (Color{1, 0, 0.2f, 1}));
    // Levels count from 1, and a level past the end takes the last value.
    EXPECT_EQ(LevelValue("5,6,7", 2), 6);
    EXPECT_EQ(LevelValue("5,6,7", 999), 7);
    for (const char* bad : {"", "(1,2)", "(1,x,3)"}) EXPECT_THROW(PembaHelper::GetVector3(bad), Error) << bad;
}

TEST(Saturation, RunsFromGreyToFull) {
    const auto changed = [](float increment) {
        const Color color = PembaHelper::GetIncrementColor(increment, {0.6f, 0.4f, 0.2f});
        return Vec3(color.r, color.g, color.b);
    };
    // The lightness is (0.6 + 0.2) / 2 = 0.4, and -1 pulls each component onto it. An increment of
    // 0.2 divides the distances from it by 1 - 0.2, so 0.2 becomes 0.25. With 0.9 the saturation
    // would pass its maximum, so the distances only double, until the lowest component is 0.
    EXPECT_THAT(changed(-1), IsNear(Vec3(0.4f), 1e-5f));
    EXPECT_THAT(changed(0.2f), IsNear(Vec3(0.65f, 0.4f, 0.15f), 1e-5f));
    EXPECT_THAT(changed(0.9f), IsNear(Vec3(0.8f, 0.4f, 0), 1e-5f));
}

TEST_F(SmallHelpers, StampsCountTicksSinceYearOneAndBadOnesAreAbsent) {
    PembaHelper::SetNowTime("stamp");
    EXPECT_EQ(PrefsStore::GetString("stamp"), "638397072000000000");
    RunFor(2.5f);
    EXPECT_TRUE(PembaHelper::GetTimeIsOut("stamp", 2.4));
    EXPECT_FALSE(PembaHelper::GetTimeIsOut("stamp", 2.6));
    PembaHelper::SetOneTime("stamp", 10.5);
    // The stamp lies 10.5 s ahead, so the time since then is negative, and it is cut towards zero:
    // -10, not -11.
    EXPECT_EQ(PembaHelper::GetOneTimeInt("stamp"), -10);

    // The last two are the limits of a signed 64-bit number. Subtracting the lowest from the
    // present would overflow, so they have to be rejected before the arithmetic.
    for (const char* bad : {"", "soon", "-9223372036854775808", "9223372036854775807"}) {
        PrefsStore::SetString("stamp", bad);
        EXPECT_TRUE(PembaHelper::GetTimeIsOut("stamp", 1e12)) << bad;
    }
}

TEST_F(SmallHelpers, ScreenFiguresFollowItsShape) {
    Screen::SetSize({900, 1600});
    Screen::SetSafeArea({{0, 80}, {810, 1360}});
    EXPECT_NEAR(PembaHelper::GetCameraFieldOfView(), 56.51, 0.01);
    // Shares of the full size, in the order left, top, right, bottom. Upwards the area ends at 80
    // + 1360 = 1440 of 1600, so the top is 0.1; sideways it ends at 810 of 900.
    EXPECT_THAT(Vec4(VexaUtils::safeAreaLeft(), VexaUtils::safeAreaTop(), VexaUtils::safeAreaRight(),
                     VexaUtils::safeAreaBottom()),
                IsNear(Vec4(0, 0.1f, 0.1f, 0.05f), 1e-5f));
}

TEST_F(SmallHelpers, ASkinMovesToTheBonesOfTheSameNamesAndOutlivesItsOwn) {
    Node& body = Build(R"({"children": [{"name": "Hand"}, {"name": "Hip"}]})");
    const Ref<Node> hand = body.Find("Hand"), hip = body.Find("Hip");
    const Ref<Node> coat = Build(R"({"position": [5, 0, 0], "children": [{"name": "Hip"}, {"name": "Tail"},
        {"name": "Hand"}, {"name": "Cloth", "components": {
            "SkinnedMeshRenderer": {"bones": ["Hip", "Tail", "Hand"], "rootBone": "Hip"}}}]})",
                                 body);
    const Ref<SkinnedMeshRenderer> skin = VexaUtils::Skin2Skeleton(*coat, {hand, hip});
    Frames();
    EXPECT_FALSE(coat);
    // The order stays that of the skin, because a mesh refers to its bones by index. Tail has no
    // namesake in the body and leaves a null in its place, so the index of Hand does not shift.
    EXPECT_EQ(skin->bones, (std::vector<Ref<Node>>{hip, nullptr, hand}));
    EXPECT_EQ(skin->rootBone, hip);
    // The skin has left the coat before the coat is destroyed, and keeps its place in the world.
    EXPECT_EQ(skin->GetNode().Position(), Vec3(5, 0, 0));
}

TEST_F(SmallHelpers, StreamedTextsComeOnlyFromTheirOwnFolder) {
    const std::filesystem::path root = mSettings.dataDir;
    std::filesystem::create_directory(root / "StreamingAssets");
    for (const char* file : {"StreamingAssets/a.txt", "StreamingAssets/NOTES", "outside.txt"})
        std::ofstream(root / file) << "text";
    std::ofstream(root / "StreamingAssets/empty.txt").close();
    Resources::AddFolder(root);
    for (const char* path : {"a.txt", "NOTES"}) EXPECT_EQ(VexaUtils::ReadStreamingAssets(path), "text") << path;
    // The file outside does exist, so it is the path that is refused. An empty file reads the same
    // as an absent one.
    for (const char* path : {"empty.txt", "absent.txt", "../outside.txt"})
        EXPECT_EQ(VexaUtils::ReadStreamingAssets(path), std::nullopt) << path;
}

}  // namespace
}  // namespace core
