/*
 * Checks the game's prefabs and scene files against what the code looks up in them by name: popup
 * parts, labels, advert placements, canvases and the camera rig. Tests of popups instantiate each
 * prefab, search the live nodes and destroy the popup before the next one. Tests of scenes never
 * build them: they walk the raw JSON, where a missing key has to be read as its default. A renamed
 * node therefore shows up here as a failed lookup.
 */
#include <nlohmann/json.hpp>

#include "core/ui/button_base.h"
#include "data/data_test.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"

namespace app {
namespace {

using Views = DataTest;

/// Each node of a scene file by its path from the root, with its JSON.
void ForEachNode(const Json& node, const std::string& path,
                 const std::function<void(const std::string&, const Json&)>& visit) {
    // Callers pass an empty path for the root, so a root "A" with a child "B" is visited as "/A"
    // and then "/A/B", the parent before its children. A node without a name leaves an empty
    // segment.
    const std::string here = path + "/" + node.value("name", "");
    visit(here, node);
    if (node.contains("children"))
        for (const Json& child : node["children"]) ForEachNode(child, here, visit);
}
// A missing key reads as zero, which suits a position or a rotation but would be wrong for a
// scale. A key that is there must hold at least three numbers.
Vec3 Vec3Of(const Json& node, const char* key) {
    if (!node.contains(key)) return kZero;
    const Json& xyz = node[key];
    return {xyz[0].get<float>(), xyz[1].get<float>(), xyz[2].get<float>()};
}
// Both arms of the conditional are const lvalues, so nothing is copied: the result refers into the
// node, which must outlive it, or to the static empty object.
const Json& ComponentsOf(const Json& node) {
    static const Json kNone = Json::object();
    return node.contains("components") ? node["components"] : kNone;
}

TEST_F(Views, NextAndReviveAreBothLabelledToGoOn) {
    for (const char* folder : {"UI/Prefabs/GameScene/", "UI/Prefabs/NativeAd/"}) {
        for (const auto& [view, label] :
             {std::pair{"FinishLayer", "NextLabel"}, std::pair{"DieLayer", "AdsBtnLabel"}}) {
            SCOPED_TRACE(std::string(folder) + view);
            Node& popup = Instantiate(std::string(folder) + view);
            const Ref<Text> text = popup.Find<Text>(label);
            // An ASSERT leaves the whole test, so the null is never dereferenced, but the
            // remaining views are not tried either. The trace names the view that stopped it.
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->GetText(), StringTemplate::Text("@4004"));
            popup.DestroyNow();
        }
    }
}

// The popup fades "BG" in and scales "Node" up; the upgrade bar only slides, and the death popup only fades. The
// challenge's two panels pop their own parts in.
TEST_F(Views, PopupsHaveTheChildrenTheyFade) {
    struct Case {
        const char* path;
        // False means that the child must be absent, not that it goes unchecked.
        bool dimmer, content;
    };
    for (const auto& [path, dimmer, content] : std::initializer_list<Case>{
             {"UI/Prefabs/ChallengePanel", true, true},
             {"UI/Prefabs/SigninPanel", true, true},
             {"UI/Prefabs/RewardBox", true, true},
             {"UI/Prefabs/ContentInfoBox", true, true},
             {"UI/Prefabs/GameScene/GameSetting", true, true},
             {"UI/Prefabs/GameScene/HomeSetting", true, true},
             {"UI/Prefabs/GameScene/RatePanel", true, true},
             {"UI/Prefabs/GameScene/DiamondAdsLayer", true, true},
             {"UI/Prefabs/GameScene/UnlimitLayer", true, true},
             {"UI/Prefabs/GameScene/TrialLayer", true, true},
             {"UI/Prefabs/GameScene/NewWeaponLayer", true, true},
             {"UI/Prefabs/GameScene/FinishLayer", true, true},
             {"UI/Prefabs/NativeAd/FinishLayer", true, true},
             {"UI/Prefabs/GameScene/DieLayer", true, false},
             {"UI/Prefabs/NativeAd/DieLayer", true, false},
             {"UI/Prefabs/GameScene/UpgradeLayer", false, false},
             {"UI/Prefabs/GameScene/GameSceneChallengeResultPanel", false, false},
             {"UI/Prefabs/GameScene/GameSceneChallengeContinuePanel", false, false},
         }) {
        SCOPED_TRACE(path);
        Node& popup = Instantiate(path);
        const Ref<Node> bg = popup.FindChild("BG");
        EXPECT_EQ(bg != nullptr, dimmer);
        // The guard covers popups that should have no "BG" as well as one whose "BG" was just
        // reported missing, since EXPECT carries on after a failure.
        if (bg) EXPECT_NE(bg->Get<Graphic>(), nullptr) << "the dimmer is a picture";
        EXPECT_EQ(popup.FindChild("Node") != nullptr, content);
        popup.DestroyNow();
    }
}

// The diamond popup sets its placement by how it was opened.
TEST_F(Views, AdvertButtonsCarryTheirPlacement) {
    struct Case {
        const char *view, *button;
        eAdsTag placement;
    };
    using enum eAdsTag;
    // Each row builds its own copy of the view, so UpgradeLayer is instantiated three times, once
    // for each of its buttons.
    for (const auto& [view, button, placement] : std::initializer_list<Case>{
             {"UI/Prefabs/GameScene/DieLayer", "AdsBtn", ad_reward_game_continue},
             {"UI/Prefabs/NativeAd/DieLayer", "AdsBtn", ad_reward_game_continue},
             {"UI/Prefabs/GameScene/FinishLayer", "DiamondAdsBtn", ad_reward_bonus},
             {"UI/Prefabs/NativeAd/FinishLayer", "DiamondAdsBtn", ad_reward_bonus},
             {"UI/Prefabs/GameScene/TrialLayer", "TrialBtn", ad_reward_game_trial},
             {"UI/Prefabs/GameScene/UnlimitLayer", "AdsBtn", ad_reward_challengeUnlimit},
             {"UI/Prefabs/GameScene/GameSceneChallengeContinuePanel", "continue", ad_reward_game_challenge_continue},
             {"UI/Prefabs/NativeAd/GameSceneChallengeContinuePanel", "continue", ad_reward_game_challenge_continue},
             {"UI/Prefabs/SigninPanel", "getfree", ad_reward_game_signin},
             {"UI/Prefabs/GameScene/UpgradeLayer", "FRItem", ad_reward_weapon_levelup},
             {"UI/Prefabs/GameScene/UpgradeLayer", "LRItem", ad_reward_weapon_levelup},
             {"UI/Prefabs/GameScene/UpgradeLayer", "TItem", ad_reward_weapon_levelup},
         }) {
        SCOPED_TRACE(std::string(view) + " " + button);
        Node& popup = Instantiate(view);
        const Ref<ButtonBase> found = popup.Find<ButtonBase>(button);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->adTrack, placement);
        popup.DestroyNow();
    }
}

// The garage's panels keep the finger from turning the car; in battle the whole screen steers.
TEST_F(Views, ScenesHaveOneCanvasAndTheBattleLetsTouchesThroughItsPictures) {
    struct Case {
        const char* scene;
        // Turns on the rule that a picture which stops touches must be the pad or a control.
        bool hud;
        // The exact number of grids, so that the check of ShowAllCell cannot pass in the garage
        // merely because no grid was found.
        int grids;
    };
    for (const auto& [scene, hud, grids] : {Case{"Scenes/GameScene", true, 0}, Case{"Scenes/CarScene", false, 3}}) {
        SCOPED_TRACE(scene);
        int canvases = 0, found = 0;
        ForEachNode(*Resources::LoadJson(scene), "", [&](const std::string& path, const Json& node) {
            const Json& components = ComponentsOf(node);
            const bool pad = node.value("name", "") == "FullScreenEvent";
            // Only the node's own flag is read, and a missing flag counts as active. A Canvas
            // under an inactive parent is still counted.
            if (node.value("name", "") == "Canvas" && node.value("active", true)) ++canvases;
            if (components.contains("ScrollRectSwapperGrid")) {
                ++found;
                EXPECT_TRUE(components["ScrollRectSwapperGrid"].value("ShowAllCell", false)) << path;
            }
            const bool stops = components.contains("Image") && components["Image"].value("takesHits", false);
            if (pad) EXPECT_TRUE(stops && components.contains("UIEvent")) << path;
            const bool control =
                std::ranges::any_of(std::array{"CustomButton", "ButtonBase", "InputField", "ScrollView"},
                                    [&](const char* kind) { return components.contains(kind); });
            // An Image with takesHits and none of the four control components gives "not true, or
            // false" and fails. With a ButtonBase beside it the same Image passes.
            if (hud && !pad) EXPECT_TRUE(!stops || control) << path << " stops touches short of the pad";
        });
        EXPECT_EQ(canvases, 1);
        EXPECT_EQ(found, grids);
    }
    // Here a scene may do without a Canvas, while the two scenes above must have exactly one.
    for (const std::string& scene : Resources::List("Scenes", "json")) {
        int canvases = 0;
        ForEachNode(*Resources::LoadJson(scene), "", [&](const std::string&, const Json& node) {
            canvases += node.value("name", "") == "Canvas" && node.value("active", true);
        });
        EXPECT_LE(canvases, 1) << scene;
    }
}

// The rig tilts above the camera, so that the camera's own pose, which its tweens bring back to zero, is the view of
// the battle: ahead of the car and down onto it.
TEST_F(Views, TheBattleCameraLooksDownTheRoadFromItsZeroPose) {
    std::vector<Json> chain;
    // Searches depth first and leaves in the chain the way from the root to the first
    // "MainCamera". A node is pushed on entry and popped only when neither it nor its subtree
    // matches, so root, rig and camera end as three entries. It is a std::function because the
    // lambda has to call itself.
    std::function<bool(const Json&)> find = [&](const Json& node) {
        chain.push_back(node);
        if (node.value("name", "") == "MainCamera") return true;
        if (node.contains("children"))
            for (const Json& child : node["children"])
                if (find(child)) return true;
        chain.pop_back();
        return false;
    };
    ASSERT_TRUE(find(*Resources::LoadJson("Scenes/GameScene")));
    Quat turn = kIdentity;
    Vec3 position = kZero;
    float pitch = 0;
    // Stops one short of the end to leave out the camera itself, whose own pose is taken as zero.
    // With three entries only the first two are combined.
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        const Json& node = chain[i];
        const Vec3 angles = Vec3Of(node, "rotation");
        // A node's offset is given in its parent's frame, so it must be turned by the parents'
        // rotation before the node's own rotation joins in. Under a parent turned 90 degrees about
        // y, an offset of (0, 0, 1) lands at (1, 0, 0).
        position += turn * Vec3Of(node, "position");
        turn = turn * Euler(angles);
        // A plain sum of angles, good only for telling whether some parent tilts. The real
        // direction of view comes from the combined turn.
        pitch += angles.x;
    }
    EXPECT_GT(pitch, 10) << "no parent of the camera tilts it down";
    const Vec3 forward = turn * kForward;
    // For a pure tilt by p degrees, forward is (0, -sin p, cos p), so these two limits accept a
    // tilt between about 12 and 60 degrees.
    EXPECT_GT(forward.z, 0.5f);
    EXPECT_LT(forward.y, -0.2f);
    EXPECT_GT(position.y, 5) << "it stands above the car";
    EXPECT_LT(position.z, -5) << "and behind it";
}

}  // namespace
}  // namespace app
