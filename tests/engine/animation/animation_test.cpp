/*
 * Runs small controllers and clips, written inline as JSON, through the animator and the skeleton
 * animation, and compares node poses at chosen moments. The fixture provides the controller first
 * and then builds a node tree that names it, so every test starts from a fresh ram at rest.
 * Expected values follow from linear keys, the rest pose and the frame time, so changing a key or
 * a duration in the JSON shifts the numbers in several tests.
 */
#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/scene/resources.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

class Animation : public EngineTest {
protected:
    // Position keys are offsets from the rest pose: Fist rests at x = 1, so the keys from 0 to 4
    // move it from 1 to 5. The Twirl layer has weight 0 and shows nothing until a test raises it.
    Animation() {
        Resources::Provide("Test/Ram", "json", R"({"layers": [
            {"name": "Base",
             "states": [{"name": "rest"},
                        {"name": "punch", "clip": {"length": 1, "tracks": [
                            {"node": "Fist", "property": "position",
                             "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [4, 0, 0]}]},
                            {"node": "Flash", "property": "active",
                             "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.6, "value": [1, 1, 1]}]}]}}],
             "transitions": [{"from": "rest", "to": "punch", "trigger": "attackOn"},
                             {"from": "punch", "to": "rest", "exitTime": 1, "duration": 0.5}]},
            {"name": "Twirl", "weight": 0,
             "states": [{"name": "twirl", "clip": {"length": 2, "loop": true, "tracks": [
                 {"node": "Fist", "property": "rotation",
                  "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 2, "value": [0, 360, 0]}]}]}}]}]})");
        mRam = Build(R"({"components": {"Animator": {"controller": "Test/Ram"}},
            "children": [{"name": "Fist", "position": [1, 0, 0]}, {"name": "Flash", "active": false}]})")
                   .Get<Animator>();
        mFist = mRam->GetNode().Find("Fist");
    }
    float FistAfter(float seconds) {
        RunFor(seconds);
        // Rounding to hundredths removes the error of summed frame times, so the tests can compare
        // with EXPECT_EQ.
        return std::round(mFist->LocalPosition().x * 100) / 100;
    }

    Ref<Animator> mRam;
    Ref<Node> mFist;
};

TEST_F(Animation, ATriggerPlaysAClipFromTheRestPoseAndBlendsBack) {
    const Node& flash = mRam->GetNode().Find("Flash");
    EXPECT_EQ(FistAfter(1), 1);
    mRam->SetTrigger("attackOn");
    EXPECT_EQ(FistAfter(0.5f), 3);
    // An "active" key steps instead of blending: at 0.5 the key at 0.6 has not been reached, so
    // Flash is still off.
    EXPECT_FALSE(flash.IsActive());
    EXPECT_EQ(FistAfter(0.5f), 5);
    EXPECT_TRUE(flash.IsActive());
    // The punch holds its last pose, x = 5, while it blends into rest at x = 1. Halfway through
    // the 0.5 second blend that gives 3.
    EXPECT_EQ(FistAfter(0.25f), 3);
    EXPECT_EQ(mRam->NextState().name, "rest");
    EXPECT_EQ(FistAfter(0.75f), 1);
    EXPECT_FALSE(flash.IsActive());
    EXPECT_FALSE(mRam->IsInTransition());
}

TEST_F(Animation, ATriggerLatchesUntilATransitionTakesItOnce) {
    mRam->SetTrigger("attackOn");
    RunFor(0.5f);
    mRam->SetTrigger("attackOn");
    mRam->SetTrigger("attackOn");
    // The latched trigger waits for the first punch to end at 1 and its blend at 1.5, then starts
    // a second punch, which is halfway at 2 seconds.
    EXPECT_EQ(FistAfter(1.5f), 3);
    // The second punch and its blend are over at 3 seconds. Had the two calls been queued, a third
    // punch would be halfway now and Fist would be at 3.
    EXPECT_EQ(FistAfter(1.5f), 1);
}

TEST_F(Animation, FollowsGameTimeAndSpeedAndLetsGoWhenSwitchedOff) {
    mRam->SetTrigger("attackOn");
    mRam->speed = 2;
    Time::SetScale(0.25f);
    // Speed 2 times scale 0.25 plays at half rate, so one second reaches the middle of the clip.
    EXPECT_EQ(FistAfter(1), 3);
    mRam->SetEnabled(false);
    mFist->SetLocalPosition({9, 0, 0});
    EXPECT_EQ(FistAfter(1), 9);
}

TEST_F(Animation, ALayerCoversOnlyWhatItKeysAndByItsWeight) {
    // Two seconds are one whole loop of the twirl, so it stands at its start again.
    RunFor(2);
    mRam->SetTrigger("attackOn");
    mRam->SetLayerWeight("Twirl", 1);
    EXPECT_EQ(FistAfter(0.25f), 2);
    EXPECT_NEAR(mFist->LocalEuler().y, 45, 0.1);
    mRam->SetLayerWeight("Twirl", 0.25f);
    EXPECT_EQ(FistAfter(0.25f), 3);
    // The twirl turns 180 degrees a second: 90 after half a second, of which a quarter weight
    // leaves 22.5. Fist's position is not keyed by that layer and keeps its full value.
    EXPECT_NEAR(mFist->LocalEuler().y, 22.5, 0.1);
}

TEST_F(Animation, BadDataIsAnErrorThatSaysWhere) {
    Build(R"({"components": {"Animator": {"controller": "Test/Ram"}}})");
    EXPECT_THAT(TakeErrors(), HasSubstr("\"Fist\""));
    Resources::Provide("Test/Lost", "json",
                       R"({"layers": [{"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "b"}]}]})");
    Build(R"({"components": {"Animator": {"controller": "Test/Lost"}}})");
    EXPECT_THAT(TakeErrors(), testing::AllOf(HasSubstr("Test/Lost"), HasSubstr("to \"b\"")));
    Frames();
}

TEST_F(Animation, ASkeletonRunsOnRealTimeAndTellsACompletionOnceEvenWhileHidden) {
    Resources::Provide("Test/Box", "json", R"({"clips": {
        "idle": {"loop": true, "tracks": [{"node": "Lid", "property": "position",
            "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 8, 0]}]}]},
        "boom": {"length": 0.5, "tracks": [{"node": "Lid", "property": "scale",
            "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.5, "value": [3, 3, 3]}]}]}}})");
    Node& box = Build(R"({"components": {"SkeletonAnimation": {"clips": "Test/Box", "animation": "idle"}},
        "children": [{"name": "Lid", "scale": 2}]})");
    SkeletonAnimation& skeleton = box.Get<SkeletonAnimation>();
    const Node& lid = box.Find("Lid");
    Time::SetScale(0);
    RunFor(1.25f);
    // With no length given, the loop ends at its last key, 1 second. After 1.25 seconds it is a
    // quarter through: 8 / 4 = 2.
    EXPECT_NEAR(lid.LocalPosition().y, 2, 1e-3);

    int completions = 0;
    const Callback<> count{box, [&] { ++completions; }};
    skeleton.SetAnimation(1, "boom", false, count);
    // Clearing the track drops its callback as well, otherwise the count below would reach 2.
    skeleton.ClearTrack(1);
    skeleton.SetAnimation(0, "boom", false, count);
    box.SetActive(false);
    // The clip lasts 0.5 seconds, which is 30 frames, so the completion is due on the very next
    // one.
    Frames(29);
    EXPECT_EQ(completions, 0);
    Frames();
    EXPECT_EQ(completions, 1);
    box.SetActive(true);
    RunFor(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(lid.LocalPosition(), kZero);
    // Scale keys multiply the rest pose, 2 * 3 = 6, and the finished clip holds its last key. It
    // has no position key, so the lid is back at its rest position.
    EXPECT_EQ(lid.LocalScale(), Vec3(6));
    EXPECT_THROW(skeleton.SetAnimation(0, "missing", true), Error);
}

}  // namespace
}  // namespace engine
