// Whole runs, by touch alone.
#include "battle/widgets/kill_layer.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "journeys/battle_journey.h"
#include "journeys/practice_road.h"

namespace playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum Bot::Result;

// Shares the practice road with a rock, the crash into it and the reading of lesson boards among
// tests that play runs from start to finish.
class Battle : public BattleJourney {
protected:
    void BootBeforeRock() {
        // The level is replaced before the boot, so that the first run is already on the practice
        // road.
        PracticeRoad().WithRock().Replace(LevelInfoTemplate::Require("L01"));
        mGame->Boot();
    }
    /// Drives straight on, into the rock.
    void Crash() {
        BootBeforeRock();
        mGame->Down(Road());
        // A failed assertion here leaves just this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(mGame->RunUntil([] { return Game().IsDie; }, 60));
        mGame->Up();
    }
    static bool Teaches(std::string_view textKey) {
        return IsShown("Tutorial1") && TextOf("Tutorial1Label") == StringTemplate::Text(textKey);
    }
};

TEST_F(Battle, WinningLevelOnePaysForTheKillsAndLeadsToLevelTwo) {
    mGame->Boot();
    const int cash = Game().GetCashCount();
    ASSERT_EQ(Autoplay(), won);
    // Read before moving on, because the reload sets the count back to zero and the pay is worked
    // out from it.
    const int kills = Game().KillAICountTotal;
    EXPECT_GT(kills, 0);

    const std::vector<EventParams> events = TakeLevelEvents();
    // One event for the start of the run, with result 0, and one for its end, with result 1. The
    // size is asserted because the lines below index both.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(*events[0].Find("sceneresult"), 0);
    EXPECT_EQ(*events[1].Find("sceneresult"), 1);
    EXPECT_EQ(*events[1].Find("levelKillAI"), kills);
    EXPECT_EQ(*events[1].Find("playerWeapon"), "1_3_1");

    Choose("NextBtn");
    AwaitReload();
    // A fixed sum plus a sum for each kill: with 100, 10 and 6 kills the pay would be 160.
    const int pay = GlobalTemplate::Int("LowCashCount") + kills * GlobalTemplate::Int("CashPerKill");
    EXPECT_EQ(TextOf("LevelNameLabel"), "Level 2");
    EXPECT_EQ(TextOf("TopTop/CashLabel"), std::to_string(cash + pay));
    EXPECT_EQ(Game().KillAICountTotal, 0);

    // A fresh launch must find the level and the cash again, so both have to have been saved.
    Relaunch();
    mGame->Boot();
    EXPECT_EQ(Game().CurrentLevel, 2);
    EXPECT_EQ(Game().GetCashCount(), cash + pay);
}

TEST_F(Battle, SteeringRoundTheRockWins) {
    // Driving straight on ends in the rock, as Crash shows, so a win here takes steering.
    BootBeforeRock();
    EXPECT_EQ(Autoplay(), won);
}

TEST_F(Battle, ARevivedCarWaitsForATouchAndGoesOnToWin) {
    ASSERT_NO_FATAL_FAILURE(Crash());
    EXPECT_EQ(*TakeLevelEvents().back().Find("failtype"), "Trap");
    SkipLessons();  // the revive charges the skill, and an enemy may be in reach
    // Kept from before the revival, to check that the car comes back where it died, give or take
    // one unit along the road.
    const Vec3 rebornAt = Scene().Host().DiePosition;
    Choose("DieLayer/AdsBtn");
    mGame->Wait(2);

    const Car& car = Scene().Host();
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_NEAR(car.Position().z, rebornAt.z, 1);
    EXPECT_EQ(car.HP, car.TotalHP);
    EXPECT_EQ(TextOf("HPBase/HPLabel"), Fixed(car.TotalHP));
    EXPECT_FALSE(car.IsProtect);
    EXPECT_TRUE(IsShown("drag2Play"));
    EXPECT_TRUE(Scene().IsSkillReady());

    ASSERT_EQ(Autoplay(), won);
    // The revival belongs to the same run, so the event that ends it must count one continuation.
    EXPECT_EQ(*TakeLevelEvents().back().Find("continueTimes"), 1);
    mGame->Until("FinishLayer");
}

TEST_F(Battle, ARevivalAdvertThatFailsToShowLeavesTheDeathPopupWorkingAndTheNextOnePays) {
    ASSERT_NO_FATAL_FAILURE(Crash());
    SkipLessons();
    // Finds the image anew at each call, so that two readings show whether the countdown is
    // moving.
    const auto countdown = [] { return FindNode("DieLayer/CountdownProg")->Get<Image>()->FillAmount(); };
    mGame->SetAds(Driver::Ads::Fault);
    Choose("DieLayer/AdsBtn");
    EXPECT_THAT(mGame->Errors().Take(), ElementsAre(HasSubstr("the rewarded advert: ")));
    EXPECT_EQ(TextOf("Tips/Text"), StringTemplate::Text("@10001"));
    const float left = countdown();
    mGame->Wait(0.5f);
    EXPECT_LT(countdown(), left) << "the countdown runs on";

    // The same popup must take a second press, now that an advert can be shown.
    mGame->SetAds(Driver::Ads::Rewarded);
    mGame->Tap("DieLayer/AdsBtn");
    mGame->Wait(2);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(Scene().Host().HP, Scene().Host().TotalHP);
}

TEST_F(Battle, ADeathLeftAloneTimesOutToTheSameLevel) {
    ASSERT_NO_FATAL_FAILURE(Crash());
    const int level = Game().CurrentLevel, cash = Game().GetCashCount();
    mGame->Until("DieLayer");
    // No button is pressed: the countdown has to run out and start the reload by itself.
    AwaitReload();
    EXPECT_EQ(Game().CurrentLevel, level);
    EXPECT_EQ(Game().GetCashCount(), cash);
    EXPECT_EQ(Game().KillAICountTotal, 0);
    // A timeout means that the new run was still going after 3 seconds. The distance below shows
    // that the car really drives.
    EXPECT_EQ(Autoplay(3), timeout);
    EXPECT_GT(Scene().Host().Position().z, 10);
}

TEST_F(Battle, AtTheDeathTheEnemiesParkAlongTheRoad) {
    ASSERT_NO_FATAL_FAILURE(Crash());
    mGame->Wait(2);  // they park a second after the death
    std::vector<std::pair<Ref<Car>, float>> parked;
    for (const Ref<Car>& car : Scene().Map().cars())
        if (!car->IsHost && !car->die && car->GetNode().IsActiveInTree()) parked.emplace_back(car, car->Position().z);
    // With no enemy left to watch, the loop below would pass without checking anything.
    ASSERT_FALSE(parked.empty());
    mGame->Wait(2);
    for (const auto& [car, z] : parked) {
        EXPECT_FALSE(car->drive);
        EXPECT_NEAR(car->Position().z, z, 0.01f) << "held along the road";
        // Just the speed along the road must be zero. Height is left to the wheels, which the next
        // line checks.
        EXPECT_EQ(car->mainRigidbody().Velocity().z, 0);
        EXPECT_TRUE(car->IsGrounded()) << "settled on its wheels";
    }
}

TEST_F(Battle, GunsThatCloseAfterTheirKillsRestAndFallSilent) {
    PrefsStore::SetString("UsedCarStuffs_001", "3_0_0");  // twin guns on both bumpers
    mGame->Boot();
    mGame->Down(Road());
    mGame->Wait(0.1f);
    // The short touch starts the run, and with the finger up again the car is not driven on at
    // enemies.
    mGame->Up();  // and it idles along the first road
    const Node& car = Scene().Host().GetNode();
    const Ref<WeaponHelper> front = car.Find<WeaponHelper>("WFrontZone"), rear = car.Find<WeaponHelper>("WRearZone");
    ASSERT_TRUE(front && rear);

    // Once they have had time to fold, closed guns must rest and stay silent.
    constexpr float kFolding = 0.5f;
    float closedFor = 0;
    int restAfterAKill = 0, firing = 0, shots = 0;
    mGame->TakeSounds();
    // The condition returns false on each path, so this runs for the full 12 seconds and serves to
    // look at each frame.
    mGame->RunUntil(
        [&] {
            closedFor = front->Open ? 0 : closedFor + Time::Delta();
            // Taken before the early return, so that shots heard while the guns were open or
            // folding are dropped and not counted later.
            const std::vector<std::string> sounds = mGame->TakeSounds();
            if (closedFor < kFolding) return false;
            restAfterAKill += Game().KillAICountTotal > 0;
            firing += front->WeaponAni->CurrentState(1).name != "idle";
            // Both guns share one sound, so a shot counts against the closed ones only while the
            // rear gun is closed too.
            if (!rear->Open) shots += static_cast<int>(std::ranges::count(sounds, "guns_hit"));
            return false;
        },
        12);
    // Zero shots would prove nothing if the guns had never closed after a kill.
    ASSERT_GT(restAfterAKill, 0) << "the guns have wrecked a car and closed";
    EXPECT_EQ(firing, 0) << "frames";
    EXPECT_EQ(shots, 0);
}

// Plays in steps of 0.3 seconds until slow motion and a kill coincide, so that the pause has both
// to deal with.
TEST_F(Battle, PauseHoldsTheRunEndsSlowMotionAndCanRestart) {
    mGame->Boot();
    while (!Game().IsSlowTime || Game().KillAICountTotal == 0) ASSERT_EQ(Autoplay(0.3f), timeout);
    mGame->Tap("GameSettingBtn");
    // Lets the pause take hold before the position is noted, since the comparison after 8 seconds
    // is exact.
    mGame->Frame();
    const Vec3 pausedAt = Scene().Host().Position();
    mGame->Wait(8);
    EXPECT_EQ(Scene().Host().Position(), pausedAt);

    Choose("ResumeBtn");
    // The slow motion that was on at the pause must not return with the run.
    EXPECT_EQ(Time::Scale(), 1);
    mGame->Wait(1);
    EXPECT_GT(Scene().Host().Position().z, pausedAt.z);

    mGame->Tap("GameSettingBtn");
    Choose("GameSetting/HomeBtn");
    AwaitReload();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Game().CurrentLevel, 1);
    EXPECT_EQ(Game().KillAICountTotal, 0);
    EXPECT_FALSE(Scene().IsPlayingGame());
}

TEST_F(Battle, WhatTheLeftSceneWrecksUnderTheFadeCountsForNoRun) {
    // Each way on is a name for the trace and the steps that lead up to the fade. The loop then
    // wrecks an enemy in the scene being left and checks that the next run starts from nothing.
    const std::vector<std::pair<std::string, std::function<void()>>> waysOn{
        {"home from the pause menu, once the run has wrecked an enemy",
         [&] {
             mGame->Boot();
             while (Game().KillAICountTotal == 0) ASSERT_EQ(Autoplay(0.3f), timeout);
             mGame->Tap("GameSettingBtn");
             Choose("GameSetting/HomeBtn");
         }},
        {"restart after a death", [&] {
             ASSERT_NO_FATAL_FAILURE(Crash());
             mGame->Until("DieLayer");  // and its countdown runs out
         }}};
    for (const auto& [way, takeIt] : waysOn) {
        SCOPED_TRACE(way);
        Relaunch();
        takeIt();
        ASSERT_NO_FATAL_FAILURE(WreckAnEnemyUnderTheFade());
        AwaitReload();
        EXPECT_EQ(Game().KillAICountTotal, 0);
        // Drops the level events of the run that was left, so that the last one read below is from
        // the new run.
        TakeLevelEvents();

        // The new run's first kill is its first, on the strip and in the level event.
        SkipLessons();
        while (Game().KillAICountTotal == 0) ASSERT_EQ(Autoplay(0.3f), timeout);
        EXPECT_EQ(Game().KillAICountTotal, 1);
        mGame->Wait(0.6f);
        // If the kill under the fade had counted, the new run's first kill would be the second,
        // and the strip would not show exactly its first dot marked.
        const auto dots = Scene().GetNode().GetInChildren<KillLayer>()->GetNode().Find("Layer")->Children();
        ASSERT_GE(dots.size(), 2u);
        for (const int dot : {0, 1})
            EXPECT_EQ(dots[dot]->Find("Kill")->LocalScale().x, dot == 0 ? 1 : 0) << "the strip marks the first kill";
        ASSERT_EQ(Autoplay(), won);
        EXPECT_EQ(*TakeLevelEvents().back().Find("levelKillAI"), Game().KillAICountTotal);
    }
}

TEST_F(Battle, TheFirstLevelsTeachAllThreeLessonsOnce) {
    mGame->Boot();
    mGame->Down(Road());
    mGame->Up();
    EXPECT_TRUE(mGame->RunUntil([] { return Teaches("@9007"); }, 1));
    EXPECT_TRUE(mGame->RunUntil([] { return Teaches("@9008"); }));
    EXPECT_LT(Time::Scale(), 0.5f);
    ASSERT_EQ(Autoplay(), won);
    EXPECT_TRUE(TutorialHelper::GetTState());

    // Plays a level to its end in steps of 0.25 seconds and notes the board showing after each. A
    // board that stays up is listed more than once, which does not matter to the checks below.
    const auto boardsShownOn = [&](int level) {
        Relaunch();
        BootOnLevel(level);
        std::vector<std::string> boards;
        while (Autoplay(0.25f) == timeout)
            if (IsShown("Tutorial1")) boards.push_back(*TextOf("Tutorial1Label"));
        return boards;
    };
    std::vector<std::string> boards;
    // The level is raised before each run, so the search goes from level 2 to level 5 at most and
    // stops once the trap lesson is done. The boards kept are those of the last level played.
    int level = 1;
    while (!TutorialHelper::GetTrapState() && level < 5) boards = boardsShownOn(++level);
    EXPECT_THAT(boards, testing::Contains(StringTemplate::Text("@9009")));
    EXPECT_TRUE(TutorialHelper::GetLRState());
    // The same level is played again after a relaunch, so the lessons must be remembered in the
    // save.
    EXPECT_THAT(boardsShownOn(level), IsEmpty());
}

}  // namespace
}  // namespace playtest
