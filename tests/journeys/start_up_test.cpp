/*
 * Follows the app from its launch to the home screen, under different stores, languages and remote
 * settings. Timed tests use Launch and then run the game up to each moment, while the others use
 * Boot, which goes on to the game scene unless the terms or a quit stop it. Preferences are
 * written before either call, since start-up reads them.
 */
#include <set>

#include "app/boot/loading_scene.h"
#include "app/state/car_stuffs_helper.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_check.h"
#include "journeys/journey.h"

namespace playtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In seconds: about five frames at 60 a second.
constexpr double kFewFrames = 0.08;

class StartUp : public Journey {
protected:
    // Runs on from the present moment, so moments have to be asked for in the order in which they
    // happen; one already past would give the current time. If it does not come, the check fails
    // but the test goes on with the time at which the wait ended.
    double TimeWhen(const std::function<bool()>& happened) {
        EXPECT_TRUE(mGame->RunUntil(happened));
        return Time::RealNow();
    }
    double TimeOfHandOver() {
        return TimeWhen([] { return *LoadingScene::Loading; });
    }
};

TEST_F(StartUp, AFirstLaunchShowsTheLogoAndReachesTheHomeScreenOnTime) {
    mGame->Launch();
    EXPECT_NEAR(TimeWhen([] { return IsShown("brenvikLogo"); }), 0.3, kFewFrames);
    EXPECT_THAT(TakeEventNames(), ElementsAre("quilbo_game_init"));
    EXPECT_FALSE(IsShown("taptapLogo"));
    // The times count from the launch, not from the step before: the logo has three seconds, from
    // 0.3 to 3.3, then the switch of scenes and the end of loading take 0.3 each.
    EXPECT_NEAR(TimeOfHandOver(), 3.3, kFewFrames);
    EXPECT_FALSE(IsShown("brenvikLogo"));
    EXPECT_NEAR(TimeWhen([] { return Scenes::Current() == "GameScene"; }), 3.6, kFewFrames);
    EXPECT_NEAR(TimeWhen([] { return !*LoadingScene::Loading; }), 3.9, kFewFrames);
    EXPECT_FALSE(FindNode("SplashNode"));
    EXPECT_TRUE(FindNode("__vexaapplication__"));
}

TEST_F(StartUp, SomeStoresGetTheirBadgeOrAHealthTip) {
    PrefsStore::SetString("app_tag", "Kalvo_an_tap");
    PrefsStore::SetString("channel", "android_vivo");
    mGame->Launch();
    mGame->Until("taptapLogo", 1);
    // Two seconds later than the 3.3 of a plain first launch.
    EXPECT_NEAR(TimeOfHandOver(), 5.3, kFewFrames);
    EXPECT_EQ(FindNode("healthTips")->Get<Graphic>()->color, kWhite);
}

TEST_F(StartUp, NothingStartsUntilTheTermsAreAccepted) {
    PrefsStore::SetString("app_tag", "Nuvra_an_hwgame");
    mGame->Boot();
    // Much longer than the 3.9 seconds of a whole start, so anything that did not wait for the
    // answer would have shown itself.
    mGame->Wait(10);
    EXPECT_THAT(OpenPopups(), ElementsAre("MessageAgree"));
    EXPECT_THAT(TakeEventNames(), IsEmpty());
    mGame->Tap("disagree");
    EXPECT_TRUE(mGame->HasQuit());

    // The refusal is not kept as an answer, so the terms are asked again. Once they are accepted,
    // the second Boot carries the same session on to the game, and the launch after that goes
    // straight there.
    Relaunch();
    mGame->Boot();
    mGame->Tap("MessageAgree/confirm");
    EXPECT_THAT(TakeEventNames(), ElementsAre("quilbo_game_init"));
    mGame->Boot();
    EXPECT_EQ(Scenes::Current(), "GameScene");

    Relaunch();
    mGame->Boot();
    EXPECT_EQ(Scenes::Current(), "GameScene");
}

TEST_F(StartUp, ItsTextsFitInEveryLanguage) {
    PrefsStore::SetString("app_tag", "Nuvra_an_hwgame");
    for (const char* language : {"English", "ChineseSimplified", "ChineseTraditional", "Japanese", "Korean"}) {
        mOptions.language = language;
        Relaunch();
        // The round before has stored its consent, without which the terms would not open and
        // their texts would go unchecked.
        PrefsStore::SetFlag("MessageAgree_agreed", false);
        mGame->Boot();
        EXPECT_THAT(FindTextFaults(Scenes::Root()), IsEmpty()) << language;
        mGame->Tap("confirm");
        mGame->Until("Tagline");
        // This launch keeps these hidden, so they are forced into view, both active and opaque,
        // for their texts to be checked too.
        for (const char* hidden : {"logoNode", "healthTips"}) {
            FindNode(hidden)->SetActive(true);
            FindNode(hidden)->Get<Fadable>()->SetAlpha(1);
        }
        EXPECT_THAT(FindTextFaults(Scenes::Root()), IsEmpty()) << language;
    }
}

TEST_F(StartUp, TheFirstScreenAlreadyTellsTheLanguagesApart) {
    std::set<std::string> taglines;
    for (const char* language : {"English", "ChineseSimplified", "ChineseTraditional", "Japanese", "Korean"}) {
        mOptions.language = language;
        Relaunch();
        mGame->Launch();
        mGame->Until("Tagline");
        // The insertion fails if an earlier language gave the same tagline.
        EXPECT_TRUE(taglines.insert(TextOf("Tagline").value()).second) << language;
    }
}

TEST_F(StartUp, AStoreFullOfWrongValuesBoots) {
    const char* keys[] = {"LevelIndex",
                          "CashCount",
                          "DiamondCount",
                          "Flag",
                          "cheatingState",
                          "UsedCarIndex",
                          "UsedCarStuffs_001",
                          "CarStuffsLevel_Plough",
                          "GotAdsCount",
                          "AD_Car",
                          "AD_DotCount_Car",
                          "WeaponTrialIndexLevelStart",
                          "challengeLevelIndex",
                          "remainingChallengeTimes",
                          "isChallenging",
                          "completedLevelCount",
                          "__signin__times__",
                          "__next_signin_time__",
                          "RateInGameTimes",
                          "ad_inter_CD",
                          "NativeAdsCD",
                          "channel",
                          "app_tag",
                          "abtest_v1.0.0",
                          "_vexa_total_online_time_",
                          "IsTapticImpactOpened"};
    // The ends of the integer range, a huge negative float, and text that only begins like a
    // number. Each goes into all the keys, whatever type a key normally holds.
    for (const PrefsValue& wrong :
         {PrefsValue(INT_MIN), PrefsValue(INT_MAX), PrefsValue(-1e30f), PrefsValue("9_x__99999999999")}) {
        SCOPED_TRACE(wrong.index());
        // Written before Relaunch, so that the wrong values are in the store when the next session
        // starts.
        for (const char* key : keys) PrefsStore::Set(key, wrong);
        Relaunch();
        mGame->Boot();
        mGame->Wait(1);
        EXPECT_EQ(Scenes::Current(), "GameScene");
        EXPECT_EQ(CarStuffsHelper::GetUsedAll(), "1_3_1");
        EXPECT_GE(GameManager::getInstance().CurrentLevel, 1);
        EXPECT_EQ(GameApplication::Instance().channel(), Channel::ios_appstore);
    }
}

TEST_F(StartUp, TheRemoteSwitchEndsTheAppWithItsStoreSaved) {
    mOptions.remote = R"({"game_run": false})";
    Relaunch();
    // Nothing here saves it explicitly: the value has to survive the app ending itself during
    // Boot.
    PrefsStore::SetInt("CashCount", 12);
    mGame->Boot();
    EXPECT_TRUE(mGame->HasQuit());

    // With the switch absent the game runs.
    mOptions.remote = "{}";
    Relaunch();
    mGame->Boot();
    EXPECT_EQ(Scenes::Current(), "GameScene");
    EXPECT_EQ(PrefsStore::GetInt("CashCount"), 12);
}

}  // namespace
}  // namespace playtest
