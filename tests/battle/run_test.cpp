/*
 * Plays the battle level through simulated touches and checks steering, camera, weapon charges,
 * hit points and the ways a run can end. The fixture's constructor boots the game and leaves a
 * finger down, so a test starts in mid-touch and has to lift that finger before it can press
 * again. Tests mix input through mGame with direct calls on the scene and the host car, then let
 * game time pass before they read the result. ClearRoad and AwaitTarget set opposite conditions:
 * one removes every enemy, the other waits until there is one to aim at.
 */
#include "app/state/car_stuffs_helper.h"
#include "engine/render/camera.h"
#include "engine/ui/screen_space.h"
#include "journeys/battle_journey.h"
#include "vehicles/car/car_ai.h"
#include "vehicles/weapons/weapon_helper.h"

namespace playtest {
namespace {

// Damage far above the hit points of the cars here, so a single BeAttacked call finishes one.
constexpr float kFatal = 999999;

/// Level 1, with the first touch still down.
class Driving : public BattleJourney {
protected:
    Driving() {
        mGame->Boot();
        SkipLessons();
        mGame->Down(Road());
    }

    static CarHost& Host() { return Scene().Host(); }
    static Node& CameraNode() { return *Scene().ccMainCamera; }

    /// With nobody left to fight, nothing slows time or jostles the car.
    static void ClearRoad() {
        // Goes through every wave, not just the nearest cars, so that no later wave turns up in
        // the middle of a measurement.
        for (const auto& wave : Scene().Map().CarAIs)
            for (CarAI& enemy : wave) enemy.BeAttacked(kFatal, nullptr);
    }
    // Lifts the held touch, makes one press that moves by travel before it lifts, then presses
    // again and drags 100 along y, so the finger is down as it was before. That last drag is too
    // long to count as a tap when the next call lifts it. A travel of 38 still taps, one of 39
    // does not.
    void TapRoad(Vec2 travel = {}) {
        mGame->Up();
        mGame->Down(Road());
        mGame->Move(Road() + travel);
        mGame->Up();
        mGame->Down(Road());
        mGame->Move(Road() + Vec2(0, 100));
    }
    // A failed ASSERT_TRUE returns from this helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to end the test as well.
    void AwaitTarget() {
        ASSERT_TRUE(mGame->RunUntil([] { return bool(Scene().Map().GetNearestCarAI()); }));
    }
};

TEST_F(Driving, ADragSteersFromWhereTheCarIsAndTheCameraKeepsUp) {
    ClearRoad();
    mGame->Wait(3);
    // A drag over a quarter of the screen's width is worth a quarter of Car_horizontal_move.
    const float units = GlobalTemplate::Value("Car_horizontal_move") / 4;
    const float start = Host().targetX;
    // Travel along y alone must leave the steering target untouched.
    mGame->Move(Road() + Vec2(0, 200));
    EXPECT_EQ(Host().targetX, start);
    mGame->Move(Road(-0.25f * static_cast<float>(Screen::Size().x)));
    EXPECT_NEAR(Host().targetX, start - units, 0.01);

    // The car is now more than halfway to its target but still moving; the camera follows at nine
    // tenths of the car's x.
    mGame->Wait(0.15f);
    const float underway = Host().Position().x;
    EXPECT_LT(underway, start - units / 2);
    EXPECT_NEAR(FindNode("FollowCamera")->Position().x, 0.9f * underway, 0.01);
    mGame->Up();
    EXPECT_TRUE(Host().idlingDrive);
    // The new touch lands 100 to the side, yet the target restarts from where the car is, neither
    // from the finger nor from the unfinished target.
    mGame->Down(Road(100));
    EXPECT_NEAR(Host().targetX, Host().Position().x, 0.3);
    EXPECT_GT(Host().targetX, start - units + 0.3f);
}

TEST_F(Driving, TheFingerMovesTheCameraOnlyOnceTheOpeningViewHasSettled) {
    ClearRoad();
    mGame->Wait(2);
    EXPECT_EQ(CameraNode().LocalPosition(), kZero);
    EXPECT_NEAR(Angle(CameraNode().LocalRotation(), kIdentity), 0, 0.1);
    // The touch held since the start has left the camera at zero; a new press takes z to -2.
    mGame->Up();
    mGame->Down(Road());
    mGame->Wait(1.1f);
    EXPECT_EQ(CameraNode().LocalPosition().z, -2);

    Host().StartAccelerate(2, 1);
    mGame->Up();
    mGame->Wait(1.1f);
    EXPECT_EQ(CameraNode().LocalPosition().z, -6);
    // Once the acceleration is over, z returns to -2 and not to 0, although the finger is still
    // up.
    mGame->Wait(2);
    EXPECT_EQ(CameraNode().LocalPosition().z, -2);
}

TEST_F(Driving, ATapFiresAChargeAndADragDoesNot) {
    // Each call stores one charge, which the taps below then spend or keep.
    Scene().ClearSkillCD();
    ASSERT_NO_FATAL_FAILURE(AwaitTarget());
    mGame->Until("aim", 0.3f);
    TapRoad({0, 39});  // nor does the lifting of the touch that began the run
    EXPECT_EQ(Game().SkillStorageCountCur, 1);
    TapRoad({0, 38});
    EXPECT_EQ(Game().SkillStorageCountCur, 0);
    EXPECT_TRUE(Host().TopWeaponHelper->Open);

    // A charge picked up meanwhile waits for the skill to end.
    const double firedAt = Time::Now();
    Scene().ClearSkillCD();
    TapRoad();
    // The weapon is still open, so this tap spends nothing and the label goes on showing the new
    // charge.
    EXPECT_EQ(TextOf("SkillLabel"), "1");
    ASSERT_TRUE(mGame->RunUntil([] { return Scene().IsSkillReady(); }));
    EXPECT_NEAR(Time::Now() - firedAt, 1.25 + Host().TopWeaponHelper->Duration, 0.1);
}

TEST_F(Driving, AChargeIsEarnedInTheWeaponsRestAndKeptWithoutATarget) {
    const double start = Time::Now();
    ClearRoad();
    ASSERT_TRUE(mGame->RunUntil([] { return Scene().IsSkillReady(); }));
    // With a tolerance of 0.1 around the resume time plus 0.1, a charge that arrives before the
    // resume time fails.
    EXPECT_NEAR(Time::Now() - start, Host().GetActivityWeaponResumeTime() + 0.1, 0.1);

    TapRoad();
    // With no enemy left, the tap keeps the charge and shows a tip instead.
    EXPECT_EQ(Game().SkillStorageCountCur, 1);
    EXPECT_EQ(TextOf("Tips/Text"), StringTemplate::Text("@3009"));
    // Twelve more on top of the one held would make 13, but the label stops at 9.
    for (int i = 0; i < 12; ++i) Scene().ClearSkillCD();
    EXPECT_EQ(TextOf("SkillLabel"), "9");
}

TEST_F(Driving, ATapTheMomentAChargeArrivesLeavesButtonAndWeaponUncharged) {
    constexpr int kHammer = 6;
    Host().RefreshWeapon(kSlotT, kHammer);
    ClearRoad();
    ASSERT_TRUE(mGame->RunUntil([] { return Scene().IsSkillReady(); }));
    EXPECT_TRUE(IsShown("PartC_7_1_idle"));
    Time::SetScale(0.15f);  // as after a kill
    TapRoad();
    mGame->Wait(2);
    // Proves that the tap did fire; otherwise the two checks after it would say nothing about a
    // spent charge.
    ASSERT_TRUE(Host().TopWeaponHelper->Open);
    EXPECT_FALSE(IsShown("PartC_7_1_idle"));
    EXPECT_EQ(FindNode("BtnImage2")->Get<Image>()->color.a, 0);
}

TEST_F(Driving, TheSkillBearsTheLossOfItsWeapon) {
    Scene().ClearSkillCD();
    ASSERT_NO_FATAL_FAILURE(AwaitTarget());
    TapRoad();
    // Index 0 takes the top weapon away just after its skill was fired, so whatever the skill
    // still does must cope with a null TopWeaponHelper.
    Host().RefreshWeapon(2, 0);
    ASSERT_FALSE(Host().TopWeaponHelper);
    mGame->Wait(8);
    Scene().ClearSkillCD();
    TapRoad();
    // The second tap spends its charge even though there is no top weapon to open.
    EXPECT_EQ(Game().SkillStorageCountCur, 0);
}

TEST_F(Driving, HitPointsCountDownFromTheNumberShownWhateverItsLabelSays) {
    const float full = Host().HP;
    Text& label = *FindNode("HPBase/HPLabel")->Get<Text>();
    // The countdown has to remember the number it last showed: reading it back from this text
    // would fail, as "?" holds no number.
    label.SetText("?");
    // Leaves 37.6 hit points. The label is still counting after 0.1 seconds and rests at 37 after
    // 0.4, with the fraction dropped.
    Host().BeAttacked(full - 37.6f, nullptr);
    mGame->Wait(0.1f);
    EXPECT_THAT(ParseInt(label.GetText()), testing::AllOf(testing::Gt(37), testing::Lt(full)));
    mGame->Wait(0.3f);
    EXPECT_EQ(label.GetText(), "37");

    Host().BeAttacked(kFatal, nullptr);
    mGame->Until("DieLayer");
    EXPECT_EQ(label.GetText(), "0");
    EXPECT_EQ(FindNode("HPProgress")->Get<Image>()->FillAmount(), 0);
}

TEST_F(Driving, AWonLevelCannotBePausedAndItsCarStaysOnTheGround) {
    mGame->Wait(2);
    mGame->Up();
    mGame->Down(ScreenRect(*FindNode("GameSettingBtn"))->Center());  // held across the finish
    Scene().Map().onGameCompleted();
    mGame->Up();
    mGame->Tap("GameSettingBtn");
    // Neither the press that began before the finish nor the fresh tap may pause the game, which
    // would show as a changed time scale.
    EXPECT_EQ(Time::Scale(), 1);
    // Long enough for a car with no ground beneath it to drop far below -0.5.
    mGame->Wait(30);
    EXPECT_THAT(OpenPopups(), testing::ElementsAre("FinishLayer"));
    EXPECT_GT(Host().Position().y, -0.5);
}

TEST_F(Driving, AWinAfterTheDeathIsRefusedAndAReviveStraightensTheCamera) {
    mGame->Wait(2);
    Host().BeAttacked(kFatal, nullptr);
    mGame->Up();
    mGame->Until("DieLayer");
    // The win arrives while DieLayer is open, so FinishLayer must stay away even after the revive.
    Scene().Map().onGameCompleted();
    Choose("DieLayer/AdsBtn");
    mGame->Wait(3);
    EXPECT_FALSE(FindNode("FinishLayer"));
    EXPECT_NEAR(Angle(CameraNode().LocalRotation(), kIdentity), 0, 0.1);

    Autoplay(3);
    // The revived car must be back in view: near the middle across, not at the very bottom, and
    // close to the camera.
    EXPECT_NEAR(Camera::Main()->WorldToViewport(Host().Position()).x, 0.5, 0.1);
    EXPECT_GT(Camera::Main()->WorldToViewport(Host().Position()).y, 0.2);
    EXPECT_LT(Distance(CameraNode().Position(), Host().Position()), 30);
}

TEST_F(Driving, ADeathDuringTheFadeDoesNotDeafenTheNextHomeScreen) {
    Game().KillAICountTotal = 2;
    GameScene::Enter(GameScene::SceneMode::normal);
    // Enter has only begun the switch, so the old scene is still there to take the fatal hit
    // before AwaitReload.
    Host().BeAttacked(kFatal, nullptr);
    ASSERT_TRUE(Game().IsDie);
    mGame->Up();
    AwaitReload();
    mGame->Down(Road());
    // The first touch after the reload must start play, and the kill total set above must have
    // survived the death.
    EXPECT_TRUE(Scene().IsPlayingGame());
    EXPECT_EQ(Game().KillAICountTotal, 2);
}

TEST_F(Driving, TheBackKeyQuitsExceptDuringASwitch) {
    const LogCapture log(LogLevel::Info);
    GameScene::Enter(GameScene::SceneMode::normal);
    // The switch is still under way, so this press is ignored; the same press after AwaitReload
    // quits.
    mGame->Back();
    EXPECT_FALSE(log.Contains("QuitApp"));
    AwaitReload();
    mGame->Back();
    EXPECT_TRUE(log.Contains("QuitApp"));
}

}  // namespace
}  // namespace playtest
