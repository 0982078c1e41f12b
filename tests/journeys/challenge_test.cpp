/*
 * Drives challenge runs through the game's own screens: a run is entered from the home screen, its
 * levels are won by the bot or lost on purpose, and the popups that follow are tapped. The levels
 * are the templates of the manager's current theme, so a road has to be replaced before the level
 * that uses it is loaded. Progress sits in the manager's single instance and in the saved game,
 * and the tests read it back through labels, popups, analytics events and the diamond count.
 */
#include "app/state/car_helpers.h"
#include "app/state/car_stuffs_helper.h"
#include "journeys/battle_journey.h"
#include "journeys/practice_road.h"
#include "progression/challenge/challenge_prize.h"

namespace playtest {
namespace {

/// A player who has just come to the challenge, whose levels are short and empty unless a test says otherwise.
class Challenge : public BattleJourney {
protected:
    // Runs before each test body, so a test that needs gaps or boosts only replaces the one level
    // it is about.
    Challenge() {
        for (const LevelInfoTemplate* level : Run().currentTheme().LevelsList) PracticeRoad().Replace(*level);
    }

    static ChallengeManager& Run() { return ChallengeManager::instance(); }
    // Adds up the gems of the first levels. Rewards are indexed from zero, so DiamondsOf(1) reads
    // only ChallengeReward(0), and DiamondsOf(0) is 0.
    static int DiamondsOf(int levels) {
        int sum = 0;
        for (int i = 0; i < levels; ++i) sum += ChallengeReward(i).gemReward;
        return sum;
    }

    /// With the flags that the guide hands out.
    void Enter() {
        BootOnLevel(10);
        SkipLessons();
        Choose("ChallengeBtn");
        Choose("ChallengePanel/challenge");
        AwaitReload();
        ASSERT_TRUE(GameScene::IsChallenge());
        // Entering has used up the flags, which is why a second entry is refused until there are
        // more.
        EXPECT_EQ(Game().GetFlagCount(), 0);
    }
    void WinLevel(int number) {
        // Compares addresses, so it must be the theme's own template that is being played. The
        // number counts from one, and at() throws when it is out of range. A failed ASSERT leaves
        // only this helper; a caller that must stop too wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(&Scene().Level(), Run().currentTheme().LevelsList.at(number - 1));
        ASSERT_EQ(Autoplay(), Bot::Result::won);
        mGame->Until("GameSceneChallengeResultPanel/confirm");
        EXPECT_EQ(TextOf("GameSceneChallengeResultPanel/title"), StringTemplate::Text("@26031", number));
        Choose("confirm");
        AwaitReload();
    }
    // The number is what the panel shows before a continue is taken: 3 at the first fall and 2 at
    // the second. Nothing steers the car after the short press.
    void RollIntoTheRiver(int continuesLeft) {
        mGame->Down(Road());
        mGame->Up();
        mGame->Until("GameSceneChallengeContinuePanel");
        EXPECT_EQ(TextOf("continueNode/challengeTimes"), StringTemplate::Text("@26028", continuesLeft));
    }
};

TEST_F(Challenge, ARunIsContinuedGivenUpAndPaysForTheLevelThatItCleared) {
    // Index 1 is the second level, so the first can still be won and earn its gems. Two gaps allow
    // two falls: one is continued, the other ends the run.
    PracticeRoad().WithTwoGaps().Replace(*Run().currentTheme().LevelsList[1]);
    Enter();
    WinLevel(1);

    RollIntoTheRiver(3);
    Choose("continueNode/continue");
    mGame->Wait(0.5f);
    EXPECT_FALSE(Game().IsDie);
    RollIntoTheRiver(2);
    Choose("nothanks");
    AwaitReload();
    EXPECT_FALSE(GameScene::IsChallenge());

    EXPECT_THAT(OpenPopups(), testing::Contains("ChallengePanel"));
    // Worked out before the claim; read afterwards, the count would already hold the reward.
    const int diamonds = Game().GetDiamondCount() + DiamondsOf(1);
    Choose("getRewards");
    Choose("ChallengePanel/challenge");
    EXPECT_EQ(TextOf("Tips/Text"), StringTemplate::Text("@26034")) << "the flags are spent";
    Choose("ChallengePanel/close");
    mGame->Until("ChallengeBtn");
    EXPECT_EQ(TextOf("TopTop/DiamondLabel"), std::to_string(diamonds));
    EXPECT_EQ(Game().CurrentLevel, 10);

    // A fresh start shows that the claim was saved, and that the finished run is not offered or
    // paid again.
    Relaunch();
    mGame->Boot();
    EXPECT_FALSE(FindNode("ChallengePanel"));
    EXPECT_EQ(Game().GetDiamondCount(), diamonds);
}

TEST_F(Challenge, ARemoteFileWithoutRewardedRulesStillOffersTheContinue) {
    mOptions.remote = R"({"Banner": {"state": 1, "open_level": 3}, "ad_inter": {"state": 1, "open_level": 4,
                          "interval": 60}, "GameController": {"AdsBtnShowTime": 1.5}})";
    Relaunch();
    PracticeRoad().WithTwoGaps().Replace(*Run().currentTheme().LevelsList[0]);
    Enter();
    RollIntoTheRiver(3);
    // Empties the log, so the results gathered below can only stem from the continue.
    mGame->TakeEvents();
    Choose("continueNode/continue");
    mGame->Wait(0.5f);
    EXPECT_FALSE(Game().IsDie);
    EXPECT_FALSE(IsShown("GameSceneChallengeContinuePanel"));
    EXPECT_FALSE(IsShown("Tips"));
    std::vector<std::string> results;
    for (const AnalyticsEvent& event : mGame->TakeEvents())
        if (event.name == "quilbo_game_show_end") results.push_back(event.params.Find("result")->Text());
    EXPECT_THAT(results, testing::ElementsAre("success"));

    // The third level offers the unlimited skill to a car with a roof weapon, for an advert once the free grants are
    // spent.
    CarStuffsHelper::SetUsedT(1);
    PrefsStore::SetInt("UnlimitWeaponFreeUseCount", 3);
    // Index 2 is the third level, entered directly instead of through two wins.
    Run().SetLevelIndex(2);
    GameScene::Enter(GameScene::SceneMode::challenge);
    AwaitReload();
    Choose("UnlimitLayer/AdsBtn");
    mGame->Wait(1);
    EXPECT_EQ(TextOf("SkillLabel"), "∞");
    EXPECT_FALSE(IsShown("Tips"));
}

TEST_F(Challenge, HomeFromThePauseMenuReplaysTheLevelFromNoKills) {
    PracticeRoad().WithBoosts(4).Replace(*Run().currentTheme().LevelsList[0]);  // long enough to pause on
    Enter();
    SkipLessons();
    const LevelInfoTemplate* level = &Scene().Level();
    mGame->Down(Road());
    mGame->Wait(2);
    mGame->Up();
    ASSERT_NO_FATAL_FAILURE(WreckAnEnemy());
    mGame->Tap("GameSettingBtn");
    Choose("GameSetting/HomeBtn");
    // Home has been tapped but the old level is still on screen, so this wreck comes late. It must
    // not leak into the count of the replay.
    ASSERT_NO_FATAL_FAILURE(WreckAnEnemyUnderTheFade());
    AwaitReload();
    EXPECT_TRUE(GameScene::IsChallenge());
    EXPECT_EQ(&Scene().Level(), level);
    EXPECT_EQ(Game().KillAICountTotal, 0);
    // Discards what the abandoned attempt reported.
    TakeLevelEvents();

    mGame->Down(Road());
    mGame->Wait(2);
    ASSERT_NO_FATAL_FAILURE(WreckAnEnemy());
    EXPECT_EQ(Game().KillAICountTotal, 1);
    EXPECT_EQ(Autoplay(), Bot::Result::won);
    // The wreck before the pause would push this above 1 if the count were carried over.
    EXPECT_EQ(*TakeLevelEvents().back().Find("levelKillAI"), 1);
}

TEST_F(Challenge, NineWinsWithABreakBetweenThemEarnTheCar) {
    Enter();
    for (int level = 1; level <= kChallengeLevels; ++level) {
        ASSERT_NO_FATAL_FAILURE(WinLevel(level));
        // Only after the fourth win is the run left and resumed. The next WinLevel(5) then proves
        // that it kept its place, as it first checks which level is loaded.
        if (level != 4) continue;
        Choose("HomeSettingBtn");
        AwaitReload();
        EXPECT_FALSE(GameScene::IsChallenge());
        Choose("ChallengeBtn");
        Choose("ChallengePanel/continue");
        AwaitReload();
    }
    EXPECT_FALSE(GameScene::IsChallenge());
    // The last win alone does not hand over the car; claiming the rewards does.
    EXPECT_FALSE(CarUnlockHelper::GetIsUnlock(RewardCar()));

    // The last level is left out of the sum, because finishing it is rewarded with the car.
    const int diamonds = Game().GetDiamondCount() + DiamondsOf(kChallengeLevels - 1);
    Choose("getRewards");
    mGame->Until("rewardIcon");
    mGame->Until("ChallengeBtn");
    EXPECT_TRUE(CarUnlockHelper::GetIsUnlock(RewardCar()));
    EXPECT_EQ(Game().GetDiamondCount(), diamonds);

    mGame->Wait(1);
    mGame->Down(Road());
    EXPECT_TRUE(Scene().IsPlayingGame()) << "the last win must not outlast the challenge";
}

}  // namespace
}  // namespace playtest
