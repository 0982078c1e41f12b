/*
 * Checks the rules by which cars and weapons are opened, unlocked, lent, fitted and marked as new,
 * as they show in the helpers' answers, the stored strings and the events. A kit is stored for
 * each car as three numbers joined by "_", FR first and T last, and a loan is laid over it when it
 * is read. A weapon that is open but not unlocked can be offered on trial.
 */
#include "app/state/alert_dot_helper.h"
#include "app/state/car_helpers.h"
#include "app/state/car_stuffs_helper.h"
#include "app/state/weapon_trial_helper.h"
#include "support/app_test.h"

namespace app {
namespace {

using testing::ElementsAre;
using Items = AppTest;

TEST_F(Items, EachCarHasAKitOfItsOwnButALentCarUsesThePlayers) {
    EXPECT_EQ(CarStuffsHelper::GetUsedAll(), "1_3_1");
    CarIndexHelper::SetUsed(2);
    EXPECT_EQ(CarStuffsHelper::GetUsedTTemplate(), nullptr);
    // Car 2 has no kit yet, so the two other slots are stored as 0, which stands for an empty
    // slot.
    CarStuffsHelper::SetUsedT(2);
    EXPECT_EQ(PrefsStore::GetString("UsedCarStuffs_002"), "0_0_2");

    // The lent car becomes the used one, but the weapons are still those of the player's car 2.
    // mShowCarIndex then turns the lookup to car 1.
    Game().TrialCarIndex = 3;
    EXPECT_EQ(CarIndexHelper::GetUsed(true), 3);
    EXPECT_EQ(CarStuffsHelper::GetUsedAll(), "0_0_2");
    Game().mShowCarIndex = 1;
    EXPECT_EQ(CarStuffsHelper::GetUsedAll(), "1_3_1");
}

TEST_F(Items, ALentWeaponNeverReachesTheStore) {
    const StoreTemplate& lent = *FindOffer(kSlotT, 4);
    CarStuffsHelper::SetTrial(kSlotT, 4);
    // Changing another slot during the loan writes the kit. The lent 4 must not be written with
    // it, so the T slot is 1 again once the loan ends.
    CarStuffsHelper::SetUsedFR(2);
    // The level rises from 1 to 2 in the store, while the loan covers it with 999.
    CarStuffsHelper::AddLevel(lent);
    EXPECT_EQ(CarStuffsHelper::GetUsedAll(), "2_3_4");
    EXPECT_EQ(CarStuffsHelper::GetLevel(lent.Weapon->key), 999);

    CarStuffsHelper::ClearTrial();
    EXPECT_EQ(CarStuffsHelper::GetUsedAll(), "2_3_1");
    EXPECT_EQ(CarStuffsHelper::GetLevel(lent), 2);
}

TEST_F(Items, StoredNonsenseReadsAsTheDefault) {
    // Too few parts, too many, no numbers, past the range, negative: one bad part discards the
    // whole kit.
    for (const char* kit : {"", "1_2", "1_2_3_4", "a_b_c", "1_2_99", "-1_1_1"}) {
        PrefsStore::SetString("UsedCarStuffs_001", kit);
        EXPECT_EQ(CarStuffsHelper::GetUsedAll(), "1_3_1") << kit;
    }
    const StoreTemplate& offer = *FindOffer(kSlotFR, 1);
    for (const int number : {0, -3, 1000, INT_MAX}) {
        PrefsStore::SetInt("UsedCarIndex", number);
        PrefsStore::SetInt("CarStuffsLevel_" + offer.Weapon->key, number);
        EXPECT_EQ(CarIndexHelper::GetUsed(false), 1) << number;
        EXPECT_EQ(CarStuffsHelper::GetLevel(offer), 1) << number;
    }
}

TEST_F(Items, UnlockingOpensFirstAndReportsThatOnce) {
    const WeaponTemplate& weapon = *CarStuffsHelper::GetCanOpenWeapon("WT")->Weapon;
    const CarTemplate& car = *CarUnlockHelper::GetCanOpenCar();
    // The second pass, and opening car 1, which is open from the start, must add no event.
    for (int time = 0; time < 2; ++time) {
        CarStuffsHelper::SetUnlock(weapon);
        CarUnlockHelper::SetIsUnlock(car);
    }
    CarUnlockHelper::SetOpen(CarTemplate::ByIndex(1));
    const auto opened = [](const std::string& key) {
        return "quilbo_game_unlock unlocktype=open unlockid=" + key + " spendcoin=0 leftcoin=0";
    };
    EXPECT_THAT(TakeEvents(), ElementsAre(opened(weapon.key), opened(car.key)));
    EXPECT_TRUE(CarStuffsHelper::GetUnlock(weapon) && CarUnlockHelper::GetIsUnlock(car));
    EXPECT_NE(CarStuffsHelper::GetCanOpenWeapon("WT")->Weapon, &weapon);
}

TEST_F(Items, GiftBoxesPassOverRewardCarsButTheCheatModeOpensThem) {
    // Looked up at each use, because a relaunch comes between the two.
    const auto reward = [] { return ActivityChallengeTemplate::Require("1001").rewardsList.back()->car; };
    for (int box = 0; box < 20; ++box)
        if (const CarTemplate* car = CarUnlockHelper::GetCanOpenCar()) CarUnlockHelper::SetOpen(*car);
    EXPECT_EQ(CarUnlockHelper::GetCanOpenCar(), nullptr);
    EXPECT_FALSE(CarUnlockHelper::GetIsOpen(*reward()));

    Game().StartCheating();
    Relaunch();
    EXPECT_TRUE(CarUnlockHelper::GetIsUnlock(*reward()));
    EXPECT_EQ(CarStuffsHelper::GetCanOpenWeapon("WT"), nullptr);
}

TEST_F(Items, TrialOffersTakeTurnsBetweenSideAndTop) {
    for (const StoreTemplate* offer : StoreTemplate::Lis())
        if (CarStuffsHelper::GetOpen(*offer->Weapon)) CarStuffsHelper::SetUnlock(*offer->Weapon);
    EXPECT_EQ(WeaponTrialHelper::GetWepaon(), nullptr);

    const StoreTemplate* top = CarStuffsHelper::GetCanOpenWeapon("WT");
    CarStuffsHelper::SetOpen(*top->Weapon);
    EXPECT_EQ(WeaponTrialHelper::GetWepaon(), top);
    EXPECT_EQ(WeaponTrialHelper::GetTrialIndex(), 4);

    const StoreTemplate* side = CarStuffsHelper::GetCanOpenWeapon("WLR");
    CarStuffsHelper::SetOpen(*side->Weapon);
    // Asking has an effect: a call passes the turn on. The top weapon was offered last, so the
    // side comes first now.
    EXPECT_EQ(WeaponTrialHelper::GetWepaon(), side);
    EXPECT_EQ(WeaponTrialHelper::GetWepaon(), top);
}

TEST_F(Items, DotsPointToNewCarsUntilTheyAreSeen) {
    const auto sides = [](int shown, bool located) {
        const auto [left, right] = AlertDotHelper::GetCarNewStates(shown, located);
        // The list is read after the call, which strikes off the shown car unless located is true.
        // With 3_7 left and car 5 shown, 3 lies to the left and 7 to the right.
        return fmt::format("{} {} {}", left, right, PrefsStore::GetString("AD_Car"));
    };
    PrefsStore::SetString("AD_Car", "_");
    for (const int car : {3, 7, 5}) AlertDotHelper::SetStateCar(true, car);
    EXPECT_EQ(sides(5, true), "true true 3_7_5");
    EXPECT_EQ(sides(5, false), "true true 3_7");
    EXPECT_EQ(sides(3, false), "false true 7");
    EXPECT_TRUE(AlertDotHelper::HaveNewAll());
    EXPECT_EQ(sides(7, false), "false false ");
    EXPECT_FALSE(AlertDotHelper::HaveNewAll());

    AlertDotHelper::SetStateWeapon(false, "WT1", "WT");
    AlertDotHelper::SetStateWeapon(true, "WT2", "WT");
    EXPECT_TRUE(AlertDotHelper::IsNew("WT2") && AlertDotHelper::HaveNew("WT"));
}

}  // namespace
}  // namespace app
