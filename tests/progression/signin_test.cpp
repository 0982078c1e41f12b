/*
 * Checks the sign-in panel against a seven-day table of its own, in place of the real one. Open
 * sets how many days are claimed and moves the clock on, so that the next gift is due; the tests
 * then press buttons and compare the payout, the saved count and the slots shown.
 */
#include "app/state/car_stuffs_helper.h"
#include "engine/scene/resources.h"
#include "engine/time/wall_clock.h"
#include "progression/panel_test.h"
#include "progression/signin/signin_panel.h"

namespace progression {
namespace {

class Signin : public PanelTest {
protected:
    /// Seven days, which leave the second page short.
    Signin() {
        // The table has to be provided between the engine's start and the app's, because a restart
        // makes a new engine and the app comes up right after.
        FreshInstall([] {
            const std::vector<std::string> days{
                "1|end_icon_money|||200||1|0", "2|end_icon_diamond||||30|1|0", "3||Hen||||1|0",
                "4|end_icon_money|||1||1|0",   "5|end_icon_money|||1||1|0",    "6|end_icon_money|||1500||1|0",
                "7|end_icon_money|||1||1|0"};
            // Rows are written with | for legibility and get the table's separators here: "3||Hen"
            // becomes "3%^%%^%Hen".
            Resources::Provide("SigninTemplate", "txt", Replace(Join(days, "%-%\n"), "|", "%^%"));
        });
    }

    /// On the day after that many were claimed.
    void Open(int claimed) {
        // Set before the clock moves, so the claims belong to the day before.
        Game().SetSigninTimes(claimed);
        WallClock::Set(WallClock::Now() + std::chrono::days(1));
        Offer(SigninPanel::Create(Ui(), Note("closed")));
        RunFor(0.5f);
    }
    void AwaitClosing() {
        EXPECT_TRUE(RunUntil([] { return !SigninPanel::Instance(); }, kSlowAdvert + 2));
    }
};

TEST_F(Signin, AnAdvertMultipliesTheGiftAndHoldsTheOtherButtons) {
    const int times = GlobalTemplate::Int("SigninAdsTimes");
    Open(0);
    EXPECT_EQ(TextOf("getfreeCount"), std::to_string(200 * times));
    Script().ads = Ads::Interrupted;
    Tap("getfree");
    EXPECT_EQ(Game().signinTimes(), 0);

    Script() = {.ads = Ads::Rewarded, .adSeconds = kSlowAdvert};
    // A "get" that came through during the advert would add 200 to the cash and 1 to the count.
    for (const char* button : {"getfree", "getfree", "get", "close"}) Tap(button);
    AwaitClosing();
    EXPECT_EQ(Game().GetCashCount(), 200 * times);
    EXPECT_EQ(Game().signinTimes(), 1);
    EXPECT_THAT(mCalls, ElementsAre("closed"));
    EXPECT_THAT(TakeEvents(), Contains(testing::HasSubstr("signin_ad")).Times(1));
}

TEST_F(Signin, AClaimIsSavedWithItsDayAndPaysOnce) {
    Open(1);
    for (const char* button : {"get", "get", "getfree", "close"}) Tap(button);
    EXPECT_EQ(OnDisk("DiamondCount"), 30);
    EXPECT_EQ(OnDisk("__signin__times__"), 2);
    AwaitClosing();
    EXPECT_EQ(Game().GetDiamondCount(), 30);
    EXPECT_THAT(mCalls, ElementsAre("closed"));
}

TEST_F(Signin, AnItemCannotBeMultiplied) {
    Open(2);
    EXPECT_FALSE(Shows("getfree"));
    Tap("get");
    EXPECT_TRUE(CarStuffsHelper::GetUnlock("Hen"));
}

TEST_F(Signin, AShortLastPageHidesItsSpareSlotsAndStaysWhenAllIsClaimed) {
    for (const int claimed : {5, 7}) {
        SCOPED_TRACE(claimed);
        Open(claimed);
        // Five slots make a page, so days 6 and 7 fill the first two of the second. With all 7
        // claimed, the panel stays on this page.
        EXPECT_EQ(TextOf("item01/title"), "Day 6");
        EXPECT_EQ(TextOf("item01/count"), "x 1.5k");
        EXPECT_TRUE(Shows("item02"));
        for (const char* spare : {"item03", "item04", "item05"}) EXPECT_FALSE(Shows(spare));
        EXPECT_EQ(Shows("item02/getted"), claimed == 7);
        EXPECT_EQ(Shows("completed"), claimed == 7);
        EXPECT_EQ(Shows("get"), claimed == 5);
        Tap("close");
        AwaitClosing();
    }
}

}  // namespace
}  // namespace progression
