/*
 * Drives the garage's car pages as a player would, with taps, drags and waits, and checks the
 * screen, the stored preferences and the game's state. Three notions of a car are kept apart: the
 * one shown, the one in use and the one lent for a trial. Tests set up ownership, diamonds and the
 * located car before the visit, and then act. Adverts are scripted, so one can fail, or end after
 * the player has moved on.
 */
#include "app/state/alert_dot_helper.h"
#include "garage/garage_test.h"

namespace playtest {
namespace {

class GarageCars : public GarageTest {
protected:
    // Read from the car on the turntable, so it can differ from CarIndexHelper::GetUsed, which
    // paging to a locked car leaves alone.
    static int ShownIndex() { return ShownCar().mHostTemplate->car->Index; }
    // The car to open at is set first, because the visit is what uses it.
    void VisitAt(const CarTemplate& car) {
        Game().LocateCarTemplate = &car;
        Visit();
    }
    /// Across the car, by that many canvas units, and leaves the finger down.
    void Drag(float units) {
        // Starts near the edge that the drag moves away from, to have room for it. Canvas units
        // become screen units by 540 / 768: 650 is about 457, so a drag to the right ends near
        // 497.
        const Vec2 start{units > 0 ? 40 : 500, 600};
        mGame->Down(start);
        for (const float share : {0.25f, 0.5f, 0.75f, 1.f}) mGame->Move(start + Vec2(units * share * 540 / 768, 0));
    }
};

TEST_F(GarageCars, PagingSelectsAnOwnedCarAndOnlyShowsTheOthers) {
    OwnCar(2);
    Visit();
    EXPECT_FALSE(IsShown("LeftArrow"));
    Page("RightArrow");
    EXPECT_EQ(CarIndexHelper::GetUsed(false), 2);
    EXPECT_EQ(Mounted("Left"), "") << "each car has a kit of its own";
    EXPECT_TRUE(IsShown("LRFlag/DefaultIcon"));
    // Equips car 2, so that the empty mounts of the cars below show that its kit does not follow
    // along.
    Tap("WLR3/Bg");
    Tap("WLR3/EquipBtn");

    for (int index = 3; index <= GlobalTemplate::Int("CarCount"); ++index) {
        Page("RightArrow");
        const CarTemplate& car = CarTemplate::ByIndex(index);
        const bool byReward = car.OpenType == CarTemplate::kOpenedByReward;
        EXPECT_EQ(ShownIndex(), index);
        EXPECT_EQ(TextOf("CUnlockLevelLabel"), StringTemplate::Text(byReward ? "@2013_1" : "@2013", car.OpenLevel));
        for (const char* label : {"NameLabel", "HPCountLabel", "GSCountLabel"}) EXPECT_EQ(TextOf(label), "???");
        for (const char* hidden : {"WeaponLayer", "CUnlockAds", "LRFlag/Icon"}) EXPECT_FALSE(IsShown(hidden)) << hidden;
        EXPECT_EQ(Mounted("Left"), "");
    }
    EXPECT_FALSE(IsShown("RightArrow"));
    EXPECT_EQ(CarIndexHelper::GetUsed(false), 2);
    // The cars paged past do not pile up: one host is left.
    EXPECT_EQ(Scenes::Root().GetAllInChildren<CarHost>().size(), 1);
}

TEST_F(GarageCars, ASwipeTurnsAtMostOnePageAndOtherwiseSpringsBack) {
    Visit();
    const Node& root = *FindNode("CarRoot");
    // Each step starts from the car that the last one left. The first finds no page before car 1.
    // A page turns somewhere between 210 and 225 units, and 650 still turns only one.
    for (const auto [units, index] : {std::pair{650.f, 1}, {-210.f, 1}, {-225.f, 2}, {-650.f, 3}, {300.f, 2}}) {
        const int before = ShownIndex();
        Drag(units);
        EXPECT_EQ(ShownIndex(), index) << units;
        // Until the page turns, the root follows the finger, so offset and drag have the same
        // sign. After the turn the new car comes in from the other side and the sign flips. This
        // is read with the finger still down.
        EXPECT_EQ(root.LocalPosition().z * units > 0, index == before) << units;
        EXPECT_LT(std::abs(root.LocalPosition().z), 0.3f);
        mGame->Up();
        mGame->Wait(0.35f);
        EXPECT_EQ(root.LocalPosition(), kZero) << units;
    }
}

TEST_F(GarageCars, ANewCarDropsOntoTheTurntableAndThenTurnsOnTheSpot) {
    Visit();
    Page("RightArrow");
    // The height is read right after this tap, while the car is still in the air.
    Tap("RightArrow");
    EXPECT_GT(ShownCar().Position().y, 0.4f);
    EXPECT_THAT(mGame->TakeSounds(), Contains("1009").Times(2));
    mGame->Wait(0.7f);
    EXPECT_NEAR(ShownCar().GetNode().Forward().z, 1, 1e-3) << "the first car's wait must not start it";
    mGame->Wait(10);
    EXPECT_LT(ShownCar().GetNode().Forward().z, 0);
    // The car faces as the root does and stays near the middle, so it turns with the table instead
    // of circling on it.
    EXPECT_NEAR(Dot(ShownCar().GetNode().Forward(), FindNode("CarRoot")->Forward()), 1, 1e-3);
    EXPECT_LT(Length(ShownCar().Position()), 0.1f);
}

TEST_F(GarageCars, ALocatedCarOpensWithItsOwnKitAndKeepsItsNewMarkForThatShowing) {
    // Only the last of the three numbers is set, which is why TFlag has an icon and LRFlag has
    // none.
    PrefsStore::SetString("UsedCarStuffs_003", "0_0_1");
    for (const int index : {2, 3, 5}) AlertDotHelper::SetStateCar(true, index);
    Game().LocateStoreTemplate = &Offer("WT1");
    VisitAt(OwnCar(3));
    EXPECT_EQ(Mounted("Left"), "");
    EXPECT_FALSE(IsShown("LRFlag/Icon"));
    EXPECT_TRUE(IsShown("TFlag/Icon"));
    EXPECT_TRUE(IsShown("LeftArrow/NewDot") && IsShown("RightArrow/NewDot"));
    EXPECT_EQ(PrefsStore::GetString("AD_Car"), "2_3_5");
    Page("LeftArrow");
    Page("RightArrow");
    // Opening at car 3 left its mark in place. Paging to 2 and back has used up the marks of both,
    // and 5 was never shown.
    EXPECT_EQ(PrefsStore::GetString("AD_Car"), "5");
    EXPECT_FALSE(IsShown("LeftArrow/NewDot"));

    CarIndexHelper::SetUsed(1);
    Game().LocateStoreTemplate = &Offer("WT1");
    VisitAt(OpenCar(1));
    EXPECT_EQ(Mounted("Left"), "") << "a locked car gets nothing of the car in use";
    // No car is located this time, so the garage opens at the one in use.
    Visit();
    EXPECT_EQ(ShownIndex(), 1);
}

TEST_F(GarageCars, WithoutTheDiamondsOrTheAdvertNothingChanges) {
    const CarTemplate& car = OpenCar(2);
    // Each advert already counted takes one AdsPrice off: with one counted, UnlockAds - 1 are left
    // to pay. The balance is set one diamond short of that.
    const int price = GlobalTemplate::Int("AdsPrice") * (car.UnlockAds - 1);
    CarUnlockHelper::SetAdsCount(1);
    Game().SetDiamondCount(price - 1);
    VisitAt(car);
    EXPECT_EQ(TextOf("CDiamondBtnLabel"), std::to_string(price));
    EXPECT_EQ(TextOf("CAdsBtnLabel"), StringTemplate::Text("@2016", 1, car.UnlockAds));
    EXPECT_EQ(TextOf("TrialLabel"), StringTemplate::Text("@2018"));

    for (const auto [button, ads, tip] : {std::tuple{"CDiamondBtn", Driver::Ads::None, "@10003"},
                                          {"CAdsBtn", Driver::Ads::None, "@10001"},
                                          {"CAdsBtn", Driver::Ads::Interrupted, "@10002"}}) {
        mGame->SetAds(ads);
        Tap(button);
        EXPECT_EQ(TextOf("Tips/Text"), StringTemplate::Text(tip));
        // Lets the tip go, so that the next round reads its own.
        mGame->Wait(3);
    }
    EXPECT_EQ(Scenes::Current(), kCarScene);
    EXPECT_EQ(Game().GetDiamondCount(), price - 1);
    EXPECT_EQ(CarUnlockHelper::GetAdsCount(), 1);
    EXPECT_FALSE(CarUnlockHelper::GetIsUnlock(car));
}

TEST_F(GarageCars, ALateAdvertLendsTheCarThatWasPressedOnceAndTheOtherButtonsAnswerMeanwhile) {
    const CarTemplate& car = OpenCar(2);
    // No advert is counted yet, so the price covers all of them, and the balance is exactly enough
    // for one purchase.
    const int price = GlobalTemplate::Int("AdsPrice") * car.UnlockAds;
    Game().SetDiamondCount(price);
    VisitAt(car);
    mGame->SetAds(Driver::Ads::Rewarded, kSlowAdvert);
    Tap("CAdsBtn");
    // The second press must not count again: a single trial event is expected below.
    Tap("CAdsBtn");
    Page("LeftArrow");
    ASSERT_NE(ShownIndex(), car.Index);
    Page("RightArrow");
    // Buys the car while its advert is still running; the advert's end must still lend it and
    // start the game.
    Tap("CDiamondBtn");
    EXPECT_TRUE(CarUnlockHelper::GetIsUnlock(car));
    EXPECT_TRUE(IsShown("WeaponLayer"));
    Arrive(kGameScene);
    mGame->Wait(1);
    EXPECT_EQ(Game().TrialCarIndex, car.Index);
    EXPECT_THAT(TakeEvents("UEvent_TrialCar", {"key"}), ElementsAre(car.key));
    EXPECT_EQ(CarUnlockHelper::GetAdsCount(), 1) << "the diamonds emptied the pool, and then the advert came";
    EXPECT_EQ(Game().GetDiamondCount(), 0);
}

TEST_F(GarageCars, AnAdvertThatEndsAfterThePlayerHasLeftIsBankedButLendsNothing) {
    const CarTemplate& car = OpenCar(2);
    int banked = 0;
    for (const float seconds : {0.2f, kSlowAdvert}) {  // as the garage fades, and long after
        VisitAt(car);
        mGame->SetAds(Driver::Ads::Rewarded, seconds);
        Tap("CAdsBtn");
        mGame->Back();
        mGame->Wait(kSlowAdvert + 1);
        EXPECT_EQ(Scenes::Current(), kGameScene);
        // The count carries over from round to round: 1 after the first advert, 2 after the
        // second.
        EXPECT_EQ(CarUnlockHelper::GetAdsCount(), ++banked);
        EXPECT_EQ(Game().TrialCarIndex, 0);
    }
}

}  // namespace
}  // namespace playtest
