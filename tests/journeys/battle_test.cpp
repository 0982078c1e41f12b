// Whole runs, by touch alone.
#include <set>

#include "engine/platform/input.h"
#include "journeys/battle_journey.h"
#include "world/elements/hazards.h"

namespace playtest {
namespace {

using testing::IsEmpty;
using enum Bot::Result;

class Battle : public BattleJourney {
protected:
    /// Boots on the first level that has a rock in the road, and drives into that.
    void Crash() {
        constexpr float kRunUp = 60;
        Ref<MapElementCliff> rock;
        for (int level = 1; !rock; ++level) {
            ASSERT_LE(level, 10);
            Relaunch();
            BootOnLevel(level);
            rock = Scene().Map().mapElementsNode().GetInChildren<MapElementCliff>();
        }
        const Vec3 at = rock->GetNode().Position();
        while (Scene().Host().Position().z < at.z - kRunUp) ASSERT_EQ(Autoplay(0.5f), timeout);

        const float pixelsPerUnit = static_cast<float>(Screen::Size().x) / GlobalTemplate::Value("Car_horizontal_move");
        mGame->Down(Road());
        const auto steerAtIt = [&] {
            Input::FingerMove(Input::FingerPosition() + Vec2((at.x - Scene().Host().targetX) * pixelsPerUnit, 0));
            return Game().IsDie;
        };
        ASSERT_TRUE(mGame->RunUntil(steerAtIt));
        mGame->Up();
    }
};

TEST_F(Battle, WinningLevelOnePaysForTheKillsAndLeadsToLevelTwo) {
    mGame->Boot();
    const int cash = Game().GetCashCount();
    ASSERT_EQ(Autoplay(), won);
    const int kills = Game().KillAICountTotal;
    EXPECT_GT(kills, 0);

    const std::vector<EventParams> events = TakeLevelEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(*events[0].Find("sceneresult"), 0);
    EXPECT_EQ(*events[1].Find("sceneresult"), 1);
    EXPECT_EQ(*events[1].Find("levelKillAI"), kills);
    EXPECT_EQ(*events[1].Find("playerWeapon"), "1_3_1");

    Choose("NextBtn");
    AwaitReload();
    const int pay = GlobalTemplate::Int("LowCashCount") + kills * GlobalTemplate::Int("CashPerKill");
    EXPECT_EQ(TextOf("LevelNameLabel"), "Level 2");
    EXPECT_EQ(TextOf("TopTop/CashLabel"), std::to_string(cash + pay));
    EXPECT_EQ(Game().KillAICountTotal, 0);

    Relaunch();
    mGame->Boot();
    EXPECT_EQ(Game().CurrentLevel, 2);
    EXPECT_EQ(Game().GetCashCount(), cash + pay);
}

TEST_F(Battle, ARevivedCarWaitsForATouchAndGoesOnToWin) {
    ASSERT_NO_FATAL_FAILURE(Crash());
    EXPECT_EQ(*TakeLevelEvents().back().Find("failtype"), "Trap");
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
    EXPECT_EQ(*TakeLevelEvents().back().Find("continueTimes"), 1);
    mGame->Until("FinishLayer");
}

TEST_F(Battle, ADeathLeftAloneTimesOutToTheSameLevel) {
    ASSERT_NO_FATAL_FAILURE(Crash());
    const int level = Game().CurrentLevel, cash = Game().GetCashCount();
    mGame->Until("DieLayer");
    AwaitReload();
    EXPECT_EQ(Game().CurrentLevel, level);
    EXPECT_EQ(Game().GetCashCount(), cash);
    EXPECT_EQ(Game().KillAICountTotal, 0);
    EXPECT_EQ(Autoplay(3), timeout);
    EXPECT_GT(Scene().Host().Position().z, 10);
}

TEST_F(Battle, PauseHoldsTheRunEndsSlowMotionAndCanRestart) {
    mGame->Boot();
    while (!Game().IsSlowTime || Game().KillAICountTotal == 0) ASSERT_EQ(Autoplay(0.3f), timeout);
    mGame->Tap("GameSettingBtn");
    mGame->Frame();
    const Vec3 pausedAt = Scene().Host().Position();
    mGame->Wait(8);
    EXPECT_EQ(Scene().Host().Position(), pausedAt);

    Choose("ResumeBtn");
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

TEST_F(Battle, TheFirstLevelsTeachAllThreeLessonsOnce) {
    std::set<std::string> taught;
    const auto playLevel = [&](int level) {
        Relaunch();
        BootOnLevel(level);
        while (Autoplay(0.25f) == timeout)
            if (IsShown("Tutorial1")) taught.insert(*TextOf("Tutorial1Label"));
    };
    for (const int level : {1, 2, 3}) playLevel(level);
    EXPECT_THAT(taught, testing::UnorderedElementsAre(StringTemplate::Text("@9007"), StringTemplate::Text("@9008"),
                                                      StringTemplate::Text("@9009")));
    taught.clear();
    playLevel(2);
    EXPECT_THAT(taught, IsEmpty());
}

}  // namespace
}  // namespace playtest
