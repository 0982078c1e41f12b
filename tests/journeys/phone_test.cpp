// The game over the phone's own bridge, whose Java is stood in for in a real Java machine. With Java failing, each way
// on that waits for the bridge still goes on, and nothing of the player's is lost; Java's answers lead the game down
// the paths of its channel and its distribution.
#include "app/state/car_stuffs_helper.h"
#include "app/state/challenge_manager.h"
#include "core/ui/tips.h"
#include "journeys/battle_journey.h"
#include "journeys/practice_road.h"

namespace playtest {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class PhoneJourney : public BattleJourney {
protected:
    PhoneJourney() {
        mOptions.phone = true;
        Relaunch();
    }

    /// On a level that plays interstitials.
    void BootBroken(int level = 6) {
        BootOnLevel(level);
        SkipLessons();
        mGame->FaultJava({});
    }
    void StartRun() {
        mGame->Down(Road());
        mGame->Up();
        ASSERT_TRUE(Scene().IsPlayingGame());
    }
    /// In the garage, which is reached while Java works.
    void BuyTheDrillWhileFailing(const std::vector<std::string>& methods) {
        const auto drill = [] { return StoreTemplate::Require("WFR4").Weapon; };  // the tables of the running game
        PrefsStore::SetInt("DiamondCount", drill()->UnlockCost + 7);
        CarStuffsHelper::SetOpen(*drill());
        BootOnLevel(6);
        SkipLessons();
        Choose("CarSceneBtn");
        Choose("FRBtn");
        mGame->Tap("WFR4/Bg");
        mGame->FaultJava(methods);
        mGame->Tap("WFR4/BuyBtn");
        EXPECT_EQ(Game().GetDiamondCount(), 7);
        EXPECT_TRUE(CarStuffsHelper::GetUnlock(*drill()));

        Relaunch();
        mGame->Boot();
        EXPECT_EQ(Game().GetDiamondCount(), 7);
        EXPECT_TRUE(CarStuffsHelper::GetUnlock(*drill()));
    }
    /// The way on, taken, ends in a new battle scene on that level with no popup over it.
    void ExpectReloadOn(int level) {
        AwaitReload();
        EXPECT_EQ(Game().CurrentLevel, level);
        EXPECT_THAT(OpenPopups(), IsEmpty());
        EXPECT_FALSE(Scene().IsPlayingGame());
    }
};

TEST_F(PhoneJourney, AWeaponBoughtWhileEveryJavaMethodFailsKeepsBothItsPriceAndItself) {
    BuyTheDrillWhileFailing({});
}

TEST_F(PhoneJourney, AWeaponBoughtWhileAnalyticsFailKeepsBothItsPriceAndItself) {
    BuyTheDrillWhileFailing({"AnalyticsCustom"});
}

TEST_F(PhoneJourney, AWonLevelGoesOnToTheNextWhicheverWayIsTaken) {
    // A level of cash and a bonus level of diamonds, which are paid on the way out.
    for (const auto [level, way] : {std::pair{6, "NextBtn"}, {5, "DiamondNoThanksBtn"}}) {
        SCOPED_TRACE(way);
        Relaunch();
        BootBroken(level);
        StartRun();
        EndRun(true);
        mGame->Wait(4);  // the counting, and the way without an advert
        Choose(way);
        if (IsShown("TrialLayer/CloseBtn")) Choose("TrialLayer/CloseBtn");
        ExpectReloadOn(level + 1);
        EXPECT_GT(Game().GetCashCount() + Game().GetDiamondCount(), 0);
    }
}

TEST_F(PhoneJourney, ADeathsNoThanksRestartsTheLevel) {
    BootBroken();
    StartRun();
    EndRun(false);
    Choose("DieLayer/NoThanksBtn");
    ExpectReloadOn(6);
}

TEST_F(PhoneJourney, TheChallengesConfirmGoesOn) {
    const auto& levels = ChallengeManager::instance().currentTheme().LevelsList;
    for (const LevelInfoTemplate* level : levels) PracticeRoad().Replace(*level);
    BootOnLevel(10);
    SkipLessons();
    Choose("ChallengeBtn");
    Choose("ChallengePanel/challenge");
    AwaitReload();
    mGame->FaultJava({});
    StartRun();
    EndRun(true);
    Choose("GameSceneChallengeResultPanel/confirm");
    AwaitReload();
    EXPECT_EQ(&Scene().Level(), levels.at(1));
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(PhoneJourney, APlantedFaultExcusesOnlyTheBoundarysOwnWordOfIt) {
    BootBroken();
    StartRun();
    EndRun(false);
    // The rewarded flow ends a show that Java failed to make as one with no advert, and says why.
    mGame->HealJava();
    mGame->FaultJava({"ShowIncentivizedAdForTag"});
    Choose("DieLayer/AdsBtn");
    EXPECT_EQ(TextOf("Tips/Text"), StringTemplate::Text("@10001"));
    EXPECT_THAT(mGame->Errors().Lines(), IsEmpty());

    // A call into Java that escapes the boundary is the game's own error, whatever made it fail.
    Guard("callback", [] { JavaClass("com.mervox.UBridge").Call("ShowIncentivizedAdForTag", {"Incentivized"}); });
    EXPECT_THAT(mGame->Errors().Take(), ElementsAre(testing::StartsWith("callback: ")));
}

TEST_F(PhoneJourney, TheChannelButtonWhoseJavaFailsIsLoggedOnceAndDoesNothingElse) {
    mGame->AnswerJava("GetChannel", "android_oppo");
    BootOnLevel(6);
    SkipLessons();
    mGame->FaultJava({"JumpLeisureSubject"});
    const LogCapture errors;
    for (int tap = 0; tap < 2; ++tap) Choose("OppoEnter");
    EXPECT_THAT(errors.Lines(), ElementsAre(testing::HasSubstr("com.mervox.AppActivity.JumpLeisureSubject: ")));
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_FALSE(Scene().IsPlayingGame());
}

TEST_F(PhoneJourney, ARewardedButtonSaysNoneIsReadyAndPaysOnceJavaAnswersAgain) {
    BootBroken();
    StartRun();
    EndRun(false);
    Choose("DieLayer/AdsBtn");
    EXPECT_EQ(TextOf("Tips/Text"), StringTemplate::Text("@10001"));
    EXPECT_THAT(OpenPopups(), ElementsAre("DieLayer"));

    mGame->HealJava();
    mGame->SetAds(Driver::Ads::Rewarded, 1);
    mGame->Tap("DieLayer/AdsBtn");
    mGame->Wait(3);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(Scene().Host().HP, Scene().Host().TotalHP);
    EXPECT_FALSE(Game().IsDie);
}

TEST_F(PhoneJourney, AnInterstitialWaitsForItsCloseFromJava) {
    BootOnLevel(6);
    SkipLessons();
    mGame->SetAds(Driver::Ads::Rewarded, 3);
    StartRun();
    EndRun(true);
    mGame->Wait(4);
    Choose("NextBtn");
    if (IsShown("TrialLayer/CloseBtn")) Choose("TrialLayer/CloseBtn");
    mGame->Wait(2);
    EXPECT_FALSE(*LoadingScene::Loading) << "the advert is still up";
    ExpectReloadOn(7);
    std::vector<std::string> shown;
    for (const AnalyticsEvent& event : mGame->TakeEvents())
        if (event.name == "quilbo_game_show_end") shown.push_back(event.params.Find("result")->Text());
    EXPECT_THAT(shown, ElementsAre("success"));
}

TEST_F(PhoneJourney, AFaultOfTheNextShowFailsThatAdvertAloneAndTheNextPays) {
    BootOnLevel(6);
    SkipLessons();
    mGame->SetAds(Driver::Ads::Rewarded, 1);
    mGame->FaultJavaNext("ShowIncentivizedAdForTag");
    StartRun();
    EndRun(false);
    Choose("DieLayer/AdsBtn");
    EXPECT_EQ(TextOf("Tips/Text"), StringTemplate::Text("@10001"));
    EXPECT_THAT(OpenPopups(), ElementsAre("DieLayer"));

    mGame->Tap("DieLayer/AdsBtn");
    mGame->Wait(3);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_FALSE(Game().IsDie);
    const Phone::Tally shows = mGame->TakeJavaTally().at("ShowIncentivizedAdForTag");
    EXPECT_EQ(shows.calls, 2);
    EXPECT_EQ(shows.failed, 1);
}

TEST_F(PhoneJourney, OnlyTheOppoChannelShowsItsButtonWhichCallsJava) {
    for (const auto [channel, shown] : {std::pair{"", false}, {"android_vivo", false}, {"android_oppo", true}}) {
        SCOPED_TRACE(channel);
        Relaunch();
        mGame->AnswerJava("GetChannel", channel);
        mGame->Boot();
        EXPECT_EQ(IsShown("OppoEnter"), shown);
        if (!shown) continue;
        mGame->TakeJavaCalls();
        mGame->Tap("OppoEnter");
        EXPECT_THAT(mGame->TakeJavaCalls(), Contains("JumpLeisureSubject()"));
    }
}

TEST_F(PhoneJourney, JavasTagDecidesWhetherNothingStartsUntilTheTermsAreAccepted) {
    for (const auto [tag, asked] : {std::pair{"Kalvo_an_233", false}, {"Nuvra_an_hwgame", true}}) {
        SCOPED_TRACE(tag);
        Relaunch();
        mGame->AnswerJava("GetTag", tag);
        mGame->Boot();
        EXPECT_EQ(OpenPopups(), asked ? std::vector<std::string>{"MessageAgree"} : std::vector<std::string>{});
        const std::vector<std::string> calls = mGame->TakeJavaCalls();
        if (!asked) {
            EXPECT_THAT(calls, Contains("Login()"));
            continue;
        }
        EXPECT_THAT(calls, Not(Contains("Login()")));
        mGame->Tap("MessageAgree/confirm");
        EXPECT_THAT(mGame->TakeJavaCalls(), Contains("Login()"));
        mGame->Boot();
        EXPECT_EQ(Scenes::Current(), "GameScene");
    }
}

}  // namespace
}  // namespace playtest
