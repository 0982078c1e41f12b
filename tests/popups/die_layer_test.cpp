/*
 * Plays through the popup shown on death, whose countdown runs for five seconds unless an advert
 * holds it. Each test opens it with Die, moves simulated time to either side of a limit, and
 * compares the noted callbacks and close events. Loops empty the call list with std::exchange so
 * that one round cannot vouch for the next.
 */
#include "app/state/game_time_manager.h"
#include "popups/popup_test.h"

namespace popups {
namespace {

using Death = PopupTest;

TEST_F(Death, APressHeldAcrossTheTimeOutDoesNothing) {
    for (const char* button : {"AdsBtn", "NoThanksBtn"}) {
        Die();
        // The finger goes down at 4.8 s and lifts at 5.1 s, so the time-out at 5 s falls in
        // between and must win.
        RunFor(4.8f);
        EXPECT_THAT(mCalls, IsEmpty());
        Press(button);
        RunFor(0.3f);
        Lift();
        RunFor(1);
        EXPECT_THAT(std::exchange(mCalls, {}), ElementsAre("restart")) << button;
        EXPECT_THAT(TakePopupEvents(), ElementsAre("UEvent_CloseDieLayer way=timeOut")) << button;
    }
}

TEST_F(Death, DecliningComesLateAndRestartsOnceEvenInTheLastMoment) {
    Die();
    RunFor(1.9f);
    EXPECT_FALSE(Shows("NoThanksBtn"));
    RunFor(2.9f);
    Tap("NoThanksBtn");
    Tap("NoThanksBtn");
    // Runs past the five-second mark, where a countdown still alive would add a second restart.
    RunFor(1);
    EXPECT_THAT(mCalls, ElementsAre("restart"));
    EXPECT_THAT(TakePopupEvents(), ElementsAre("UEvent_CloseDieLayer way=restart"));
}

TEST_F(Death, AnAdvertStopsTheCountdownAndTheStopwatchAndThenRevives) {
    GameTimeManager& stopwatch = GameTimeManager::getInstance();
    stopwatch.StartTimer();
    Script().adSeconds = kSlowAdvert;
    Die();
    RunFor(3);
    Tap("AdsBtn");
    Tap("AdsBtn");
    Tap("NoThanksBtn");
    RunFor(kSlowAdvert + 1);
    EXPECT_THAT(mCalls, ElementsAre("revive"));
    EXPECT_THAT(TakePopupEvents(), ElementsAre("UEvent_CloseDieLayer way=reborn"));
    EXPECT_EQ(Game().mRebornCount, 1);
    // Three seconds before the advert and one after it make 4; the advert itself is not counted.
    EXPECT_NEAR(stopwatch.GetLevelTime(), 4, 0.2f);
    EXPECT_FALSE(DieLayer::Instance());
}

TEST_F(Death, AFailedAdvertLeavesTheTimeThatWasLeft) {
    for (const auto& [ads, wait] : {std::pair{Ads::Interrupted, kSlowAdvert}, {Ads::None, 0.f}}) {
        Script() = {.ads = ads, .adSeconds = wait};
        Die();
        RunFor(3);
        Tap("AdsBtn");
        RunFor(wait + 1);
        // Three seconds before the tap and one after the advert use up 4 of 5, which leaves 0.2.
        // The wait for the advert costs nothing.
        EXPECT_NEAR(Part("CountdownProg").Get<Image>()->FillAmount(), 0.2f, 0.02f);
        EXPECT_THAT(mCalls, IsEmpty());
        RunFor(2);
        EXPECT_THAT(std::exchange(mCalls, {}), ElementsAre("restart"));
    }
}

TEST_F(Death, ANativeAdvertStartsItsCoolDownAndOneStoreHasItsOwnWords) {
    Game().SetLevelIndex(20);
    PrefsStore::SetString("app_tag", "Kalvo_an_hw");
    // The plain popup goes first, because the native one starts a cool-down that would spoil the
    // check for the other.
    for (const bool native : {false, true}) {
        Die(native);
        EXPECT_EQ(TextOf("AdsBtnLabel"), StringTemplate::Text("@4004_huawei"));
        RunFor(6);
        EXPECT_EQ(Game().CanShowNativeAd(eAdsTag::native_continue), !native);
    }
}

}  // namespace
}  // namespace popups
