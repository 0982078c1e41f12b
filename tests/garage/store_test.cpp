/*
 * Plays the garage as a shop: previewing, buying, fitting and upgrading weapons with cash,
 * diamonds or adverts. The tests set the balance through the game manager, load the garage with
 * Visit, tap, and then compare the car, the health bar, the labels, the sounds and the analytics
 * with values worked out from the tables. Since Visit throws away earlier events and sounds, what
 * is taken later belongs to the taps that follow it. The slow adverts leave time to go elsewhere
 * before the reward arrives.
 */
#include "app/state/alert_dot_helper.h"
#include "engine/ui/screen_space.h"
#include "garage/garage_test.h"
#include "garage/weapon_item.h"

namespace playtest {
namespace {

class GarageStore : public GarageTest {
protected:
    static int Health(const StoreTemplate& offer) { return ToInt(LevelValue(offer.Weapon->HP_1, 1)); }
    // Has the same form as Mounted returns, so the two can be compared directly.
    static std::string AtLevel(const StoreTemplate& offer, int level) {
        return fmt::format("{} {}", offer.Weapon->key, level);
    }
    // Sets the balance before the visit and then presses buy, which brings up the advert layer
    // because the diamonds fall short.
    void OfferTheAdvertFor(const StoreTemplate& offer, int diamondsShort) {
        Game().SetDiamondCount(offer.Weapon->UnlockCost - diamondsShort);
        Visit();
        Tap(offer.key + "/BuyBtn");
        mGame->Wait(1);
    }

    // The base constructor boots the game before this member is set. The tests count on this
    // weapon being the one fitted at the start, at level 1.
    const StoreTemplate& mGlove = Offer("WLR3");
};

TEST_F(GarageStore, APreviewComparesWithTheFittedWeaponAndEndsWithItsPage) {
    const StoreTemplate& strong = Offer("WLR4");
    const int gain = Health(strong) - Health(mGlove);
    ASSERT_GT(gain, 0);
    Visit();
    const int hp = ToInt(ShownCar().HP);
    Tap("WLR4/Bg");
    EXPECT_EQ(Mounted("Right"), AtLevel(strong, 1));
    // A car of 500 hit points that would gain 50 reads 550, 500, 0: the gain reaches past the
    // common part, and nothing is lost.
    EXPECT_THAT(HealthBar(), ElementsAre(hp + gain, hp, 0));
    EXPECT_EQ(TextOf("HPCountLabel"), std::to_string(hp + gain));
    EXPECT_TRUE(IsShown("HPUpIcon") && IsShown("WLR4/OpenLabel"));
    EXPECT_FALSE(IsShown("WLR4/BtnsLayer") || IsShown("WLR3/UpgradeBtn"));

    mGame->TakeSounds();
    // The card and the page tapped first are the current ones, so the preview survives them. Going
    // to the FR page is what ends it and brings the glove back.
    for (const char* path : {"WLR4/Bg", "LRBtn", "FRBtn"}) Tap(path);
    EXPECT_THAT(mGame->TakeSounds(), ElementsAre("1002", "1010_c", "1010")) << "what is chosen already does nothing";
    EXPECT_EQ(Mounted("Right"), AtLevel(mGlove, 1));
    EXPECT_THAT(HealthBar(), ElementsAre(0, hp, 0));
    EXPECT_FALSE(IsShown("HPUpIcon"));

    // Now the roles are swapped: the stronger weapon is fitted and the glove is the preview. With
    // the numbers 500 and 50, the bar reads 0, 500, 550, the loss reaching up to what the fitted
    // weapon gives.
    CarStuffsHelper::SetUnlock(*strong.Weapon);
    CarStuffsHelper::SetUsedLR(strong.Index);
    Visit();
    Tap("WLR3/Bg");
    EXPECT_THAT(HealthBar(), ElementsAre(0, hp, hp + gain));
    Tap("WLR3/EquipBtn");
    EXPECT_THAT(HealthBar(), ElementsAre(0, hp, 0));
    EXPECT_EQ(CarStuffsHelper::GetUsedLR(), mGlove.Index);
    EXPECT_TRUE(IsShown("WLR3/Tag") && !IsShown("WLR4/Tag"));
}

TEST_F(GarageStore, ALocatedWeaponIsScrolledIntoViewForOneVisit) {
    for (const StoreTemplate* offer : OffersOf("WT")) {
        Game().LocateStoreTemplate = offer;
        Visit();
        const Rect card = ScreenRect(mGame->Until(offer->key, 0)).value();
        // The tolerance is the room left beside the card, so the whole card must be on the screen.
        // On a width of 540, a card 160 wide may have its centre from 80 to 460.
        EXPECT_NEAR(card.Center().x, mOptions.size.x / 2, (mOptions.size.x - card.size.x) / 2) << offer->key;
    }
    EXPECT_FALSE(IsShown("WT6/Light")) << "it is not selected";
    // No offer is located this time, so the garage must open on the LR page again.
    Visit();
    EXPECT_TRUE(IsShown("LRScrollLayer"));
}

TEST_F(GarageStore, ThePriceExactlyBuysAWeaponAndClearsItsNewMarkOnce) {
    const StoreTemplate &forCash = OnSale(false), &forDiamonds = OnSale(true);
    for (const StoreTemplate* offer : {&forCash, &forDiamonds}) AlertDotHelper::SetStateWeapon(true, offer->key, "WLR");
    // One coin short, while the diamonds match their price exactly. The first purchase must be
    // refused, and the coin added later makes it succeed.
    Game().SetCashCount(forCash.Weapon->UnlockCost - 1);
    Game().SetDiamondCount(forDiamonds.Weapon->UnlockCost);
    Visit();
    Tap(forCash.key + "/BuyBtn");
    EXPECT_EQ(TextOf("Tips/Text"), StringTemplate::Text("@10004"));
    EXPECT_FALSE(CarStuffsHelper::GetUnlock(*forCash.Weapon));

    Tap(forDiamonds.key + "/Bg");
    Tap(forDiamonds.key + "/BuyBtn");
    EXPECT_EQ(TextOf("DiamondLabel"), "0");
    // The dot is looked for from another page, after one of the two new weapons has been bought.
    Tap("TBtn");
    EXPECT_TRUE(IsShown("LRNewDot")) << "the other one is still new";
    Tap("LRBtn");
    Game().AddCashCount(1, "test");
    Tap(forCash.key + "/BuyBtn");
    EXPECT_EQ(TextOf("CashLabel"), "0");
    EXPECT_FALSE(AlertDotHelper::HaveNew("WLR"));
    const auto bought = [](const WeaponTemplate* row) { return fmt::format("buy {} {}", row->key, row->UnlockCost); };
    // The list is exact and in order of purchase, so the refused attempt must not have sent an
    // event.
    EXPECT_THAT(TakeEvents("quilbo_game_unlock", {"unlocktype", "unlockid", "spendcoin"}),
                ElementsAre(bought(forDiamonds.Weapon), bought(forCash.Weapon)));
}

TEST_F(GarageStore, AdvertsMakeUpForMissingDiamonds) {
    const StoreTemplate& offer = OnSale(true);
    const int worth = GlobalTemplate::Int("AdsPrice");
    // With an advert worth 30 and a price of 100, the balance starts at 69 and ends at 99: the
    // reward is paid out, but the weapon stays locked.
    OfferTheAdvertFor(offer, worth + 1);
    Tap("DiamondAdsLayer/AdsBtn");
    EXPECT_EQ(TextOf("DiamondLabel"), std::to_string(offer.Weapon->UnlockCost - 1));
    EXPECT_FALSE(CarStuffsHelper::GetUnlock(*offer.Weapon));

    OfferTheAdvertFor(offer, 1);
    Tap("DiamondAdsLayer/AdsBtn");
    EXPECT_EQ(Mounted("Left"), AtLevel(offer, 1));
    EXPECT_EQ(CarStuffsHelper::GetUsedLR(), offer.Index);
    // One advert covers the gap here, and the weapon is handed over at once. The balance stays at
    // one below the price: neither the reward nor the price shows in it.
    EXPECT_EQ(Game().GetDiamondCount(), offer.Weapon->UnlockCost - 1);
    EXPECT_THAT(TakeEvents("UEvent_WeakDiamondClose", {"type"}), ElementsAre("gotWeapon"));
}

TEST_F(GarageStore, EachLevelHasItsOwnPriceUpToTheLast) {
    // Each price leads to the next level, so three prices make four levels.
    const int top = static_cast<int>(Split(mGlove.Weapon->UpgradeCost_1, ",").size()) + 1;
    int total = 0;
    for (int level = 1; level < top; ++level) total += UpgradePrice(mGlove, level);
    Game().SetCashCount(total);
    // Without adverts, the upgrades can be paid for in cash alone, and the exact total must last
    // to the final level.
    mGame->SetAds(Driver::Ads::None);
    Visit();
    // The car's hit points without the glove, to which the glove's value at the top level is added
    // below.
    const float base = ShownCar().HP - static_cast<float>(Health(mGlove));
    for (int level = 1; level < top; ++level) Tap("WLR3/UpgradeBtn");
    EXPECT_EQ(Game().GetCashCount(), 0);
    EXPECT_EQ(Mounted("Left"), AtLevel(mGlove, top));
    EXPECT_THAT(HealthBar(), ElementsAre(0, ToInt(base + LevelValue(mGlove.Weapon->HP_1, top)), 0));
    EXPECT_EQ(TextOf("WLR3/LevelLabel"), StringTemplate::Text("@2012"));
    EXPECT_FALSE(IsShown("WLR3/UpgradeBtn"));
}

TEST_F(GarageStore, SpendingTheCashTurnsTheOtherPagesUpgradesIntoAdverts) {
    // Enough for the first upgrade and one short for the second. With prices of 100 and 80 the
    // balance is 179, and 79 is left for the other page.
    Game().SetCashCount(UpgradePrice(mGlove, 1) + UpgradePrice(Offer("WT1"), 1) - 1);
    Visit();
    Tap("WLR3/UpgradeBtn");
    Tap("TBtn");
    EXPECT_TRUE(IsShown("WT1/UpgradeAdsLabel"));
    mGame->Wait(1.1f);
    EXPECT_THAT(TakeEventNames(), Contains("quilbo_game_button_show").Times(1));
    const int cash = Game().GetCashCount();
    Tap("WT1/UpgradeBtn");
    EXPECT_EQ(Mounted("Top"), AtLevel(Offer("WT1"), 2));
    EXPECT_EQ(Game().GetCashCount(), cash);
    EXPECT_THAT(TakeEvents("quilbo_game_bufflevelup", {"bef", "af", "moneytype", "spendcoin"}),
                ElementsAre("1 2 ads 0"));
}

TEST_F(GarageStore, ACellOfNoKnownSlotFitsNothingButStillRefreshesThePanel) {
    const StoreTemplate& offer = OnSale(false);
    // Covers the purchase and the upgrade exactly, so both can be paid in cash.
    Game().SetCashCount(offer.Weapon->UnlockCost + UpgradePrice(mGlove, 1));
    Visit();
    const std::string kit = CarStuffsHelper::GetUsedAll();
    const int hp = ToInt(ShownCar().HP);
    // Two cells bound as a faulty catalogue would bind them. The fitted glove stays selected through it.
    const WInfo glove{mGlove.Index, mGlove.key, "X", &mGlove}, onSale{offer.Index, offer.key, "X", &offer};
    // The cells are bound again after the visit, because loading the garage afresh would set up
    // new ones.
    FindNode(mGlove.key)->Get<garage::WeaponItem>()->OnCellDataCreated(glove);
    FindNode(offer.key)->Get<garage::WeaponItem>()->OnCellDataCreated(onSale);
    mGame->TakeSounds();

    Tap(offer.key + "/Bg");
    EXPECT_FALSE(IsShown(offer.key + "/Light"));
    Tap(offer.key + "/BuyBtn");
    Tap("WLR3/UpgradeBtn");
    EXPECT_THAT(mGame->TakeSounds(), ElementsAre("1002", "1002", "1006", "1011_b", "1011", "1002", "1012"));
    EXPECT_TRUE(CarStuffsHelper::GetUnlock(*offer.Weapon));
    EXPECT_EQ(CarStuffsHelper::GetLevel(mGlove), 2);
    // Buying normally fits the weapon as well, but a cell with an unknown code has no slot to put
    // it in.
    EXPECT_EQ(CarStuffsHelper::GetUsedAll(), kit);
    // The level is the fitted glove's own, whatever code its cell was given.
    const int raised = hp - Health(mGlove) + ToInt(LevelValue(mGlove.Weapon->HP_1, 2));
    EXPECT_EQ(Mounted("Left"), AtLevel(mGlove, 2));
    EXPECT_THAT(HealthBar(), ElementsAre(0, raised, 0));
    EXPECT_GT(FindNode("ParticlePos")->ChildCount(), 0) << "the level is celebrated all the same";
}

TEST_F(GarageStore, ALevelPaidWhileAnotherWeaponIsPreviewedIsCelebratedAndRaisesTheBaseline) {
    const StoreTemplate& strong = Offer("WLR4");
    const int raise = ToInt(LevelValue(mGlove.Weapon->HP_1, 2)) - Health(mGlove);
    ASSERT_GT(raise, 0);
    Game().SetCashCount(0);
    mGame->SetAds(Driver::Ads::Rewarded, kSlowAdvert);
    Visit();
    // What the car will have with the glove at level 2, worked out before the advert has paid.
    const int fitted = ToInt(ShownCar().HP) + raise;
    Tap("WLR3/UpgradeBtn");
    Tap("WLR4/Bg");
    const int previewed = ToInt(ShownCar().HP);
    mGame->TakeSounds();
    mGame->Wait(kSlowAdvert);
    ASSERT_EQ(CarStuffsHelper::GetLevel(mGlove), 2);
    EXPECT_THAT(mGame->TakeSounds(), ElementsAre("1012"));
    EXPECT_GT(FindNode("ParticlePos")->ChildCount(), 0);
    EXPECT_EQ(Mounted("Right"), AtLevel(strong, 1)) << "the preview stays";
    EXPECT_EQ(ToInt(ShownCar().HP), previewed);
    // The preview must still beat the raised glove, or the bar would show a loss instead of a
    // gain.
    ASSERT_GT(previewed, fitted);
    EXPECT_THAT(HealthBar(), ElementsAre(previewed, fitted, 0)) << "compared with the glove as it now is";

    Tap("WLR3/Bg");
    EXPECT_EQ(Mounted("Right"), AtLevel(mGlove, 2));
    EXPECT_THAT(HealthBar(), ElementsAre(0, fitted, 0));
    EXPECT_EQ(TextOf("HPCountLabel"), std::to_string(fitted));
    EXPECT_FALSE(IsShown("HPUpIcon"));
}

TEST_F(GarageStore, ALevelPaidDuringAPreviewLetsThePreviewShowItselfOff) {
    constexpr float kIntoTheShow = 1.1f;  // seconds after the tap: the axe shows itself off for longer than that
    constexpr float kPaysAfterTheTap = 1;
    for (const bool paid : {false, true}) {
        Game().SetCashCount(0);
        mGame->SetAds(Driver::Ads::Rewarded, kSlowAdvert);
        Visit();
        if (paid) {
            Tap("WLR3/UpgradeBtn");
            // The advert lasts 4 seconds, so after 3 the tap comes 1 second before the reward. The
            // pose is read 1.1 seconds after the tap, just after the level has arrived. The unpaid
            // round does the same without an upgrade, for comparison.
            mGame->Wait(kSlowAdvert - kPaysAfterTheTap);
        }
        Tap("WLR4/Bg");
        mGame->Wait(kIntoTheShow);
        ASSERT_EQ(CarStuffsHelper::GetLevel(mGlove), paid ? 2 : 1);
        for (const char* side : {"Left", "Right"}) {
            EXPECT_EQ(Mounted(side), AtLevel(Offer("WLR4"), 1)) << side;
            EXPECT_EQ(Pose(side), "show") << side << (paid ? ", with a level paid during the show" : "");
        }
    }
}

TEST_F(GarageStore, ALateAdvertPaysOnceForTheWeaponThatWasPressedWhereverThePlayerIs) {
    const StoreTemplate& other = OnSale(false);
    OwnCar(2);
    // Gives the second car a different side weapon, so that a level credited to whatever is on
    // show would be noticed.
    PrefsStore::SetString("UsedCarStuffs_002", fmt::format("0_{}_0", other.Index));
    Game().SetCashCount(0);
    mGame->SetAds(Driver::Ads::Rewarded, kSlowAdvert);
    Visit();
    // Two presses during one advert must give one level, and the reward must go to the glove
    // although another car is on the turntable by then.
    for (const char* path : {"WLR3/UpgradeBtn", "WLR3/UpgradeBtn", "RightArrow"}) Tap(path);
    mGame->Wait(kSlowAdvert + 1);
    EXPECT_EQ(CarStuffsHelper::GetLevel(mGlove), 2);
    EXPECT_EQ(Mounted("Left"), AtLevel(other, 1));

    Page("LeftArrow");
    Tap("WLR3/UpgradeBtn");
    Tap("BackBtn");
    mGame->Wait(kSlowAdvert + 1);
    EXPECT_EQ(Scenes::Current(), kGameScene);
    EXPECT_EQ(CarStuffsHelper::GetLevel(mGlove), 3);

    const StoreTemplate& wanted = OnSale(true);
    OfferTheAdvertFor(wanted, 1);
    Tap("DiamondAdsLayer/AdsBtn");
    // Leaves while the advert is still running. The weapon must be unlocked all the same.
    mGame->Back();
    mGame->Wait(kSlowAdvert + 1);
    EXPECT_EQ(Scenes::Current(), kGameScene);
    EXPECT_TRUE(CarStuffsHelper::GetUnlock(*wanted.Weapon));
}

}  // namespace
}  // namespace playtest
