/*
 * Drives the challenge views, largely by taps, and checks what they leave in the game state, the
 * prefs file, the analytics events and mCalls, where the panels' callbacks leave their names.
 * Where a test needs a run, it sets one up with Clear before it creates the view. Several presses
 * are repeated on purpose: the second must not charge, pay or report again.
 */
#include "app/boot/loading_scene.h"
#include "progression/challenge/challenge_levels_info.h"
#include "progression/challenge/challenge_panel.h"
#include "progression/challenge/game_scene_challenge_continue_panel.h"
#include "progression/challenge/game_scene_challenge_result_panel.h"
#include "progression/panel_test.h"

namespace progression {
namespace {

using State = ChallengeManager::State;

class ChallengeViews : public PanelTest {
protected:
    void OpenPanel() {
        Offer(ChallengePanel::Create(Ui(), 0.85f, Note("closed"), Note("car")));
        RunFor(0.5f);
    }
    void Die() { GameSceneChallengeContinuePanel::Create(Ui(), false, Note("revive"), Note("restart")); }

    /// Keeps the scene, and the transition that would cover the buttons, from being loaded.
    static void HoldTheScene() { LoadingScene::Loading = true; }
    // Covers levels 0 to levels - 1. With 9 it includes the last level's diamonds, which are paid
    // only to an owner of the car.
    static int DiamondsOf(int levels) {
        int sum = 0;
        for (int i = 0; i < levels; ++i) sum += ChallengeReward(i).gemReward;
        return sum;
    }
};

TEST_F(ChallengeViews, ARunCostsItsFlagsOnceAndIsSavedWithThem) {
    HoldTheScene();
    const int cost = ChallengeManager::cost();
    Game().SetFlagCount(cost - 1);
    OpenPanel();
    Tap("challenge");
    EXPECT_EQ(TextOf("Tips/Text"), StringTemplate::Text("@26034"));
    EXPECT_EQ(Challenge().state(), State::waitChallenge);

    Game().SetFlagCount(3 * cost);
    // The disk now holds 3 * cost, so the 2 * cost read after the press shows that the press
    // itself saved.
    PrefsStore::Save();
    Tap("challenge");
    EXPECT_EQ(OnDisk("Flag"), 2 * cost);
    EXPECT_EQ(OnDisk("isChallenging"), 1);
    EXPECT_TRUE(BattleScene::IsChallenge());

    // A second charge would leave one cost instead of two, and a close that went through would put
    // "closed" in mCalls.
    Tap("challenge");
    Tap("close");
    EXPECT_EQ(Game().GetFlagCount(), 2 * cost);
    EXPECT_THAT(mCalls, IsEmpty());
}

TEST_F(ChallengeViews, CollectingPaysTheClearedLevelsOnceAndIsSavedAtThePress) {
    struct Case {
        int cleared;
        bool ownsCar;
        int paidLevels;
        int reportedLevel;
    };
    // The reported level is the one after the last cleared, capped at 9: 3 gives 4, 8 gives 9, 9
    // stays 9. An owned car makes the ninth level pay diamonds too.
    for (const Case run : {Case{3, false, 3, 4}, {8, false, 8, 9}, {9, true, 9, 9}}) {
        SCOPED_TRACE(run.cleared);
        FreshInstall();
        if (run.ownsCar) CarUnlockHelper::SetIsUnlock(RewardCar());
        Clear(run.cleared);
        if (run.cleared < kChallengeLevels) Challenge().Stop();
        Game().mRebornCount = 2;
        OpenPanel();

        Tap("getRewards");
        EXPECT_EQ(OnDisk("DiamondCount"), DiamondsOf(run.paidLevels));
        // Zero on disk together with the diamonds: a restart after a crash here finds nothing left
        // to collect.
        EXPECT_EQ(OnDisk("completedLevelCount"), 0);
        Tap("getRewards");
        Tap("close");
        EXPECT_EQ(Game().GetDiamondCount(), DiamondsOf(run.paidLevels));
        EXPECT_EQ(Game().mRebornCount, run.cleared == kChallengeLevels ? 0 : 2);
        EXPECT_THAT(TakeEvents(),
                    Contains(Format("zv_challenge_reward challenge_lev={0}", run.reportedLevel)).Times(1));

        Await("challenge");
        EXPECT_EQ(Part("selected").Parent(), Ref<Node>(Part("grids").ChildAt(0)));
        Tap("close");
        EXPECT_THAT(mCalls, ElementsAre("closed"));
    }
}

TEST_F(ChallengeViews, NineLevelsWinTheCarInPlaceOfTheLastDiamonds) {
    Clear(kChallengeLevels);
    OpenPanel();
    Tap("getRewards");
    EXPECT_EQ(OnDisk("CarUnlockState_" + RewardCar().key), 1);
    // Levels 0 to 7 pay diamonds; the car takes the place of those of level 8.
    EXPECT_EQ(OnDisk("DiamondCount"), DiamondsOf(kChallengeLevels - 1));
    EXPECT_EQ(OnDisk("completedLevelCount"), 0);

    RunFor(1.5f);
    EXPECT_TRUE(Shows("rewardIcon"));
    EXPECT_FALSE(Shows("grids"));
    RunFor(1);
    EXPECT_THAT(mCalls, ElementsAre("car", "closed"));
    EXPECT_FALSE(ChallengePanel::Instance());
}

TEST_F(ChallengeViews, TheStripPushesItsDotsAwayFromTheCurrentOne) {
    const Node& plain = VexaUtils::Instantiate("UI/Prefabs/ChallengeLevelsInfo", Ui());
    Clear(4);
    ChallengeLevelsInfo& strip = ChallengeLevelsInfo::Create(Ui());
    std::vector<float> shifts;
    for (int i = 0; i < kChallengeLevels; ++i)
        shifts.push_back(strip.GetNode().ChildAt(i).LocalPosition().x - plain.ChildAt(i).LocalPosition().x);
    // Four wins make dot 4 the current one. The push halves with distance, 8, 4, 2, and stays at 2
    // from there on, away from dot 4 on either side.
    EXPECT_THAT(shifts, ElementsAre(-2, -2, -4, -8, 0, 8, 4, 2, 2));

    RunFor(0.05f);
    strip.MarkDeath();
    RunFor(0.05f);
    const Node& lost = strip.GetNode().ChildAt(4);
    EXPECT_EQ(lost.LocalScale(), Vec3(1.5f));
    EXPECT_EQ(lost.Find<Text>("deathMark")->GetText(), "X");
}

TEST_F(ChallengeViews, AContinueIsUsedOnlyByAWatchedAdvertDuringWhichTheRunCannotBeEnded) {
    Clear(2);
    Die();
    for (const Ads failure : {Ads::None, Ads::Interrupted}) {
        Script().ads = failure;
        Tap("continue");
    }
    EXPECT_EQ(Challenge().remainingTimes(), 3);

    // The advert outlasts the taps, so the second "continue" and the "nothanks" arrive while it
    // plays.
    Script() = {.ads = Ads::Rewarded, .adSeconds = kSlowAdvert};
    for (const char* button : {"continue", "continue", "nothanks"}) Tap(button);
    RunFor(kSlowAdvert + 1);
    EXPECT_THAT(mCalls, ElementsAre("revive"));
    EXPECT_EQ(Challenge().state(), State::challenging);
    EXPECT_EQ(Game().mRebornCount, 1);
    // Two levels are won, so the third is being played, and one of the three continues is spent.
    EXPECT_THAT(TakeEvents(), Contains("zv_challenge_revive challenge_lev=3 remainTimes=2"));
    EXPECT_FALSE(Shows("continue"));
}

TEST_F(ChallengeViews, AnEndedRunCannotBeRevived) {
    Clear(2);
    Die();
    for (const char* button : {"nothanks", "continue", "nothanks"}) Tap(button);
    EXPECT_THAT(mCalls, ElementsAre("restart"));
    EXPECT_EQ(Challenge().completedLevelCount(), 2);
    EXPECT_THAT(TakeEvents(), ElementsAre("UEvent_CloseChallengeContinueLayer way=noThanks"));
}

TEST_F(ChallengeViews, WithoutContinuesOnlyTheEndIsOffered) {
    Clear(0);
    Challenge().SetRemainingTimes(0);
    Die();
    EXPECT_FALSE(Shows("continue"));
    Tap("endChallenge");
    EXPECT_THAT(mCalls, ElementsAre("restart"));
    EXPECT_EQ(Challenge().state(), State::waitChallenge);
}

TEST_F(ChallengeViews, AWinCompletesOneLevelHoweverOftenItsButtonIsPressed) {
    HoldTheScene();
    Game().SetLevelIndex(20);
    Script().adSeconds = kSlowAdvert;
    // From 7, a press counted twice would reach 9 and end the run, which the check for the
    // challenging state below would catch.
    Clear(7);
    Game().mRebornCount = 1;
    GameSceneChallengeResultPanel::Create(Ui(), false);
    Await("confirm");
    Tap("confirm");
    Tap("confirm");
    // The level is saved at the press, while the reborn count waits for the end of the
    // interstitial.
    EXPECT_EQ(OnDisk("challengeLevelIndex"), 8);
    EXPECT_EQ(Game().mRebornCount, 1) << "the interstitial is still showing";

    RunFor(kSlowAdvert);
    Tap("confirm");
    EXPECT_EQ(Challenge().state(), State::challenging);
    EXPECT_EQ(Game().mRebornCount, 0);
}

}  // namespace
}  // namespace progression
