/*
 * Plays levels to a win and follows what the win leads to: a weapon lent for a level, the reminder
 * when a trial ends, or a car that opens the garage. The advert mode is switched between steps,
 * and the tests then check the level number and which weapon is fitted.
 */
#include "app/state/car_helpers.h"
#include "app/state/car_stuffs_helper.h"
#include "core/text/string_template.h"
#include "journeys/battle_journey.h"

namespace playtest {
namespace {

using testing::IsEmpty;

class GiftsAndTrials : public BattleJourney {
protected:
    /// Plays, and revives for as long as it takes: these journeys are about what follows the win.
    void WinLevel() {
        // The bot plays inside the loop condition, so a win ends the loop at once. The limit stops
        // a level that is lost again and again from running forever.
        constexpr int kMostRevives = 10;
        for (int revives = 0; revives < kMostRevives && Autoplay() == Bot::Result::lost; ++revives) {
            Choose("DieLayer/AdsBtn");
            mGame->Wait(1);
        }
        mGame->Until("FinishLayer");
    }
    void AwaitGarage() {
        // Waits for both, as the garage can already be the current scene while the loading screen
        // is still up.
        ASSERT_TRUE(mGame->RunUntil([] { return Scenes::Current() == kCarScene && !*LoadingScene::Loading; }));
    }
};

TEST_F(GiftsAndTrials, TheFirstGiftIsLentForALevelAndThenLeadsToTheGarage) {
    mGame->Boot();
    WinLevel();
    Choose("NextBtn");
    AwaitReload();

    // Noted before the level is won, to be compared with the weapon fitted during the loan and
    // after it.
    const StoreTemplate* gift = CarStuffsHelper::GetCanOpenWeapon("WLR");
    // The loan must be granted even when no advert can be shown.
    mGame->SetAds(Driver::Ads::None);
    WinLevel();
    Choose("FinishLayer/AdsBtn");
    AwaitReload();
    EXPECT_EQ(Game().CurrentLevel, 3);
    EXPECT_THAT(OpenPopups(), IsEmpty()) << "the weapon on loan is not offered again";
    EXPECT_EQ(CarStuffsHelper::GetUsedLRTemplate(), gift);
    EXPECT_EQ(TextOf("LRItem/MaxLabel"), "On trial");

    mGame->SetAds(Driver::Ads::Rewarded);
    WinLevel();
    Choose("NextBtn");
    Choose("TrialLayer/GotBtn");
    AwaitGarage();
    EXPECT_EQ(Game().CurrentLevel, 4);
    // The loan is over, so the weapon is off the car and has to be bought.
    EXPECT_NE(CarStuffsHelper::GetUsedLRTemplate(), gift);
    EXPECT_TRUE(IsShown(gift->key + "/BuyBtn"));
}

TEST_F(GiftsAndTrials, ATrialTakenOnTheHomeScreenIsDrivenAndEndsInItsReminder) {
    PrefsStore::SetFlag("WeaponOpenState_RocketPod", true);
    BootOnLevel(3);
    mGame->SetAds(Driver::Ads::Rewarded, 5);
    Choose("TrialBtn");
    // Closes the popup while the advert still has seconds to run. The wait of 6 outlasts its 5,
    // and the trial must be granted all the same.
    mGame->Tap("TrialLayer/CloseBtn");
    mGame->Wait(6);
    EXPECT_EQ(CarStuffsHelper::GetUsedTTemplate()->Weapon->key, "RocketPod");
    EXPECT_FALSE(IsShown("CarSceneBtn"));

    mGame->SetAds(Driver::Ads::Rewarded);
    WinLevel();
    EXPECT_EQ(TakeLevelEvents().back().Find("playerWeaponLevel")->Text(), "1_1_999");
    Choose("NextBtn");
    mGame->Until("TrialLayer/GotBtn");
    Choose("TrialLayer/CloseBtn");
    // Tapped once more right after closing; the level must still go up by one only, from 3 to 4.
    mGame->Tap("TrialLayer/CloseBtn");
    AwaitReload();
    EXPECT_EQ(Game().CurrentLevel, 4);
    EXPECT_EQ(CarStuffsHelper::GetUsedTTemplate()->Weapon->key, "Cannon");
}

TEST_F(GiftsAndTrials, ACarGiftOpensTheGarageOnThatCar) {
    BootOnLevel(7);
    // Asked for before the win, because the win opens this car.
    const CarTemplate* gift = CarUnlockHelper::GetCanOpenCar();
    WinLevel();
    Choose("GNextBtn");
    AwaitGarage();
    EXPECT_TRUE(CarUnlockHelper::GetIsOpen(*gift));
    EXPECT_EQ(Game().CurrentLevel, 8);
    EXPECT_EQ(TextOf("NameLabel"), StringTemplate::Text(gift->Name));
}

}  // namespace
}  // namespace playtest
