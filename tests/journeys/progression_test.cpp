/*
 * Plays the parts of the game that stretch over several days or sessions and checks what each
 * leaves behind. A test changes mOptions or the store, relaunches and then boots, so that the new
 * session starts under the new conditions. The store carries the player's state across each
 * Relaunch, so later steps rest on what earlier ones claimed, answered or switched.
 */
#include "app/state/car_helpers.h"
#include "core/sound/sample_sound_2d.h"
#include "core/util/km_helper.h"
#include "journeys/battle_journey.h"
#include "journeys/practice_road.h"

namespace playtest {
namespace {

using testing::Contains;

class Progression : public BattleJourney {
protected:
    static ScriptedApplication::Script& Platform() { return ScriptedApplication::GetScript(); }

    // Moves the starting clock, not the running one: time played in a session is lost unless
    // mOptions.now is first set from WallClock. The caller still has to boot.
    void ComeBackTomorrow() {
        mOptions.now += std::chrono::days(1);
        Relaunch();
    }
    void AwaitHome() {
        mGame->Until("HomeLayer");
        mGame->Wait(0.6f);
    }
    // Choose makes the first tap, so nine means one Choose and eight more in the loop. The wait
    // lets the count be judged, since a tenth tap has to spoil the nine before it. A wrong count
    // leaves the settings open.
    void TapVersion(int times) {
        Choose("HomeSettingBtn");
        Choose("VersionLabel");
        for (int tap = 1; tap < times; ++tap) mGame->Tap("VersionLabel");
        mGame->Wait(3);
    }
    /// Waits for the air drop to land, and opens it.
    void OpenAirDrop() {
        ASSERT_TRUE(mGame->RunUntil([] { return !IsShown("giftTop"); }, 200));
        mGame->Tap("GameSceneAirdropGiftbox");
    }
};

TEST_F(Progression, SigninOffersTheNextDayAtMidnightAndLeadsToItsCar) {
    // Half a minute before midnight, so that the countdown to the second gift runs out within this
    // session.
    mOptions.now = *ParseDateTime("2024-01-01T23:59:30");
    Relaunch();
    mGame->Boot();
    const auto calendar = SigninTemplate::Lis();
    const int firstGift = calendar[0]->coinRewardCount;
    const int secondGift = calendar[1]->gemRewardCount * GlobalTemplate::Int("SigninAdsTimes");
    EXPECT_TRUE(IsShown("SignDot"));
    Choose("SigninBtn");
    Choose("SigninPanel/get");
    AwaitHome();
    EXPECT_EQ(TextOf("TopTop/CashLabel"), KMHelper::KM(firstGift));
    EXPECT_FALSE(IsShown("SignDot"));

    Choose("SigninBtn");
    mGame->Wait(1);
    EXPECT_FALSE(IsShown("SigninPanel/get"));
    EXPECT_THAT(*TextOf("remainingTimeCount"), testing::StartsWith("00:00:"));
    Choose("getfree");
    EXPECT_GE(WallClock::Now(), *ParseDateTime("2024-01-02T00:00:00"));
    AwaitHome();
    EXPECT_EQ(Game().GetDiamondCount(), secondGift);

    // Without this the start would still be 23:59:30 on 1 January, and a day later would be 2
    // January again, whose gift has just been taken.
    mOptions.now = WallClock::Now();
    const auto carDay = std::ranges::find_if(calendar, &SigninTemplate::carReward);
    const std::string car = (*carDay)->carReward->key;
    // Two gifts are taken already, so a car at index 6 would need 6 - 1 = 5 more days, for indices
    // 2 to 6. The last round claims the car itself, so it is still locked at the check before each
    // claim.
    for (auto days = carDay - calendar.begin() - 1; days > 0; --days) {
        ComeBackTomorrow();
        mGame->Boot();
        EXPECT_FALSE(CarUnlockHelper::GetIsUnlock(CarTemplate::Require(car)));
        Choose("SigninBtn");
        Choose("SigninPanel/get");
    }
    Relaunch();
    mGame->Boot();
    EXPECT_TRUE(CarUnlockHelper::GetIsUnlock(CarTemplate::Require(car)));
    EXPECT_FALSE(IsShown("SignDot"));
}

TEST_F(Progression, AnUrgentTaskIsCountedOnTheRoadAndPaidAtTheWin) {
    const auto levels = LevelInfoTemplate::Lis();
    const auto level = std::ranges::find_if(levels, [](const LevelInfoTemplate* row) {
        return row->UrgentTask != nullptr && row->UrgentTask->type == UrgentTaskType::accelerate;
    });
    ASSERT_NE(level, levels.end());
    const UrgentTaskTemplate& task = *(*level)->UrgentTask;
    // One lane for each sprint that the task asks for: with a value of 3 they would lie at 60, 210
    // and 360, and the finish at 510. The map has to be in place before Boot loads the level.
    PracticeRoad().WithBoosts(task.value).Replace(**level);
    CarIndexHelper::SetUsed(GlobalTemplate::Int("CarCount"));  // The level keeps its enemies: take a strong car.
    GameScene::CSLName = (*level)->key;
    mGame->Boot();
    SkipLessons();

    mGame->Down(Road());
    EXPECT_EQ(TextOf("UrgentTaskPanel/desc"), StringTemplate::Text(task.description, task.value));
    const std::string done = Format("{0}/{0}", task.value);
    ASSERT_TRUE(mGame->RunUntil([&] { return TextOf("UrgentTaskPanel/progress") == done; }, 60));
    // The count is full but the level is not yet won, so nothing may have been paid.
    EXPECT_EQ(Game().GetDiamondCount(), 0);
    ASSERT_TRUE(mGame->RunUntil([] { return Game().IsFinish; }));
    EXPECT_EQ(Game().GetDiamondCount(), task.gemRewardCount);
    EXPECT_THAT(TakeEventNames(), Contains("zv_urgent_task").Times(1));
}

TEST_F(Progression, SettingsFromHomeAndFromThePauseLastAcrossARestart) {
    const auto isOn = [](std::string_view knob) { return FindNode(knob)->LocalPosition().x > 0; };
    mGame->Boot();
    Choose("HomeSettingBtn");
    Choose("SoundBase");
    Choose("HomeSetting/CloseBtn");
    mGame->Wait(0.5f);
    mGame->Down(Road());
    mGame->Up();
    Choose("GameSettingBtn");
    EXPECT_FALSE(isOn("SoundFlag"));
    Choose("ShakeBase");

    Relaunch();
    mGame->Boot();
    EXPECT_FALSE(SampleSound2D::IsSoundEffectMute());
    EXPECT_TRUE(SampleSound2D::IsBackgroundMute());
    EXPECT_FALSE(GameApplication::Instance().IsTapticImpactOpened());
    Choose("HomeSettingBtn");
    EXPECT_TRUE(isOn("EffectFlag"));
    EXPECT_FALSE(isOn("SoundFlag"));
    EXPECT_FALSE(isOn("ShakeFlag"));
}

TEST_F(Progression, TheCheatNeedsExactlyNineTapsAndTheRemoteSwitch) {
    mGame->Boot();
    TapVersion(9);
    EXPECT_FALSE(Game().IsFreeAll);

    mOptions.remote = R"({"cheating": true})";
    Relaunch();
    mGame->Boot();
    // One tap short and one too many, in the same session, so that taps left over from one try
    // would spoil the next.
    for (const int wrong : {8, 10}) {
        TapVersion(wrong);
        EXPECT_FALSE(Game().IsFreeAll) << wrong;
        Choose("HomeSetting/CloseBtn");
    }
    TapVersion(9);
    EXPECT_FALSE(FindNode("HomeSetting"));
    EXPECT_TRUE(IsShown("CheatingSelectLevel"));
    EXPECT_EQ(Game().GetDiamondCount(), 99999);

    Relaunch();
    mGame->Boot();
    EXPECT_TRUE(Game().IsFreeAll);
    EXPECT_FALSE(IsShown("CheatingSelectLevel"));
}

TEST_F(Progression, TheRatePromptReturnsTenLevelsAfterANoAndNeverAfterALike) {
    struct Visit {
        int level;
        std::string answer;  // empty when there is no prompt
    };
    mOptions.remote = R"({"ratingsGuide": true})";
    // The rounds share one store and depend on their order: the no at 2 keeps the prompt away at
    // 11 and lets it back at 12, and the like at 12 keeps it away at 50.
    for (const Visit& visit : {Visit{1, ""}, {2, "unlike"}, {11, ""}, {12, "like"}, {50, ""}}) {
        SCOPED_TRACE(visit.level);
        Relaunch();
        Platform().canRate = true;
        PrefsStore::SetInt("guide_challenge", 1);
        BootOnLevel(visit.level);
        ASSERT_EQ(IsShown("RatePanel"), !visit.answer.empty());
        if (visit.answer.empty()) continue;
        EXPECT_FALSE(IsShown("HomeLayer"));
        Choose(visit.answer);
        AwaitHome();
        EXPECT_FALSE(FindNode("RatePanel"));
        EXPECT_EQ(Platform().ratingsAsked, visit.answer == "like" ? 1 : 0);
    }
}

TEST_F(Progression, TheGiftPackAsksOnFourDaysAndPaysOnceWhenTrackingIsAllowed) {
    mOptions.remote = R"({"attGiftpackEnable": true, "attGiftpackRewardCount": 250})";
    for (int day = 1; day <= 5; ++day) {
        SCOPED_TRACE(day);
        ComeBackTomorrow();
        mGame->Boot();
        OpenAirDrop();
        ASSERT_THAT(OpenPopups(), Contains(day <= 4 ? "ContentInfoBox" : "DiamondAdsLayer"));
        if (day > 4) break;
        Choose(day == 1 ? "feature" : "ContentInfoBox/close");
        AwaitHome();
        EXPECT_EQ(Platform().appSettingsOpened, day == 1 ? 1 : 0);
    }
    EXPECT_EQ(Game().GetDiamondCount(), 0);

    PrefsStore::SetFlag("appTrackingTransparencyEnable", true);
    Relaunch();
    mGame->Boot();
    Choose("RewardBox/get");
    Relaunch();  // before the box has closed
    mGame->Boot();
    // Quitting while the box closes may neither lose the reward nor pay it again: 250, not 0 or
    // 500.
    EXPECT_FALSE(FindNode("RewardBox"));
    EXPECT_EQ(Game().GetDiamondCount(), 250);
}

}  // namespace
}  // namespace playtest
