/*
 * Checks the bar that sells weapon upgrades for the three slots of the car, paid with cash or an
 * advert. Build puts up a fresh car and a bar bound to it, and tests call it again to compare what
 * was raised live with what a new load works out. The lists and prices come from the game's
 * tables, which two tests alter during a relaunch. Levels sums up the bar as one text to compare.
 */
#include "popups/offers/upgrade_layer.h"

#include "app/state/car_stuffs_helper.h"
#include "engine/scene/resources.h"
#include "popups/popup_test.h"

namespace popups {
namespace {

class UpgradeBar : public PopupTest {
protected:
    // Starts at level 2, because on level 1 the bar offers nothing.
    UpgradeBar() { Game().SetLevelIndex(2); }

    /// With a new car, as a load of the home screen does.
    void Build() {
        // The old bar goes before the host, since it was created with a reference to that car.
        if (mBar) mBar->GetNode().DestroyNow();
        if (mHost) mHost->GetNode().DestroyNow();
        mHost = CarHost::Create(HostTemplate::ByIndex(1), *mWorld);
        // An upgrade is noted as "effect"; the other callback notes the weapon group that the bar
        // asks for.
        mBar = UpgradeLayer::Create(*mScene, Ui(), *mHost, Note("effect"),
                                    {*mScene, [this](std::string_view group) { mCalls.emplace_back(group); }});
        mBar->doPanelClickedAction(PopupPanel::eNormalFade);
    }
    // In the order FR, LR, T, where 0 stands for a slot with nothing to offer: "1_0_1" has no LR
    // weapon.
    std::string Levels() const {
        return Format("{0}_{1}_{2}", mBar->WeaponLevelFR(), mBar->WeaponLevelLR(), mBar->WeaponLevelT());
    }
    static const StoreTemplate& Fitted(int slot) { return *CarStuffsHelper::GetUsedTemplate(slot); }
    // The cost of going from this level to the next, for whatever weapon the slot holds at the
    // time of the call.
    static int Price(int slot, int level) { return ToInt(LevelValue(Fitted(slot).Weapon->UpgradeCost_1, level)); }
    /// Starts again with the weapon of that store row priced for more levels than a trial lends.
    void PriceBeyondTheTrial(std::string_view store) {
        const WeaponTemplate& weapon = *StoreTemplate::Require(store).Weapon;
        // The newline and the separators make the search match a whole key and a whole field. The
        // texts are built before the relaunch, so the callback uses nothing from the old table.
        const std::string row = "\n" + weapon.key + "%^%", prices = "%^%" + weapon.UpgradeCost_1 + "%^%";
        // One price for each level up to the trial's, so that level still has a next one and does
        // not count as the top.
        const std::string more = Join(std::vector<std::string>(CarStuffsHelper::kTrialLevel, "100"), ",");
        Relaunch([&] {
            std::string table = Resources::Read("WeaponTemplate", "txt");
            // Looks for the prices from the weapon's own row onwards, as another row may hold the
            // same list. If either is missing, replace throws instead of leaving the table
            // unchanged.
            table.replace(table.find(prices, table.find(row)), prices.size(), "%^%" + more + "%^%");
            Resources::Provide("WeaponTemplate", "txt", std::move(table));
        });
        // The relaunch needs a new battle scene and world before Build can place a car.
        mScene = AddBattleScene();
        mWorld = mScene->ccMapRoot->Add<TestWorld>();
    }

    Ref<CarHost> mHost;
    Ref<UpgradeLayer> mBar;
};

TEST_F(UpgradeBar, OffersNothingOnTheFirstLevelOrInAnEmptySlot) {
    CarStuffsHelper::SetUsedLR(0);
    Build();
    EXPECT_EQ(Levels(), "1_0_1");
    EXPECT_FALSE(Shows("LRItem"));

    Game().SetLevelIndex(1);
    Build();
    EXPECT_EQ(Levels(), "0_0_0");
    EXPECT_FALSE(Shows("FRItem") || Shows("TItem"));
}

TEST_F(UpgradeBar, CashRaisesEachSlotOnTheLiveCarAndTheLastCoinStillPays) {
    // Exactly the three prices together, so the third upgrade spends the last coin and a wrong
    // price would leave a remainder or fall short.
    Game().SetCashCount(Price(kSlotFR, 1) + Price(kSlotLR, 1) + Price(kSlotT, 1));
    Script().ads = Ads::None;
    Build();
    EXPECT_EQ(TextOf("FRItem/CostLabel"), std::to_string(Price(kSlotFR, 1)));
    for (const char* item : {"FRItem", "LRItem", "TItem"}) Tap(item);

    EXPECT_EQ(Levels(), "2_2_2");
    EXPECT_EQ(Game().GetCashCount(), 0);
    EXPECT_EQ(TextOf("FRItem/CostLabel"), StringTemplate::Text("@3010"));
    EXPECT_THAT(mCalls, ElementsAre("effect", "effect", "effect"));
    EXPECT_EQ(Asked("RefreshCurrencyCount"), 3);

    // Copied before the rebuild: the car raised in place must equal one built from the stored
    // levels.
    const std::pair raised(mHost->HP, mHost->Power);
    Build();
    EXPECT_EQ(raised, std::pair(mHost->HP, mHost->Power));
}

TEST_F(UpgradeBar, APendingAdvertHoldsEveryItemAndItsRewardOutlivesTheBar) {
    Script().adSeconds = kSlowAdvert;
    Build();
    Tap("TItem");
    // FRItem could now be paid in cash, so its tap is refused because of the pending advert and
    // not for want of money.
    Game().SetCashCount(9999);
    for (const char* item : {"TItem", "FRItem"}) Tap(item);
    RunFor(kSlowAdvert);
    EXPECT_EQ(Levels(), "1_1_2");
    EXPECT_THAT(TakeEvents(), Contains("quilbo_game_bufflevelup page=homePage unlockid=Cannon uptype=level bef=1 af=2 "
                                       "moneytype=ads spendcoin=0"));

    Game().SetCashCount(0);
    Tap("LRItem");
    mBar->GetNode().Destroy();
    RunFor(kSlowAdvert + 1);
    // Read from the store, as the bar that asked for the advert no longer exists.
    EXPECT_EQ(CarStuffsHelper::GetLevel(Fitted(kSlotLR)), 2);

    Build();
    Tap("FRItem");
    // Replaces the bar in the middle of the advert; the new one must still come to show the level
    // earned through the old.
    Build();
    RunFor(kSlowAdvert + 1);
    EXPECT_EQ(Levels(), "2_2_2");
}

TEST_F(UpgradeBar, ATopLevelWeaponAsksForANewOneAndOneOnTrialIgnoresTaps) {
    Game().SetCashCount(1'000'000);
    Build();
    // A list of n prices allows n upgrades, from level 1 to n + 1.
    const int prices = static_cast<int>(Split(Fitted(kSlotLR).Weapon->UpgradeCost_1, ",").size());
    for (int level = 1; level <= prices; ++level) Tap("LRItem");
    CarStuffsHelper::SetTrial(kSlotT, 3);
    // The trial was set without the bar's knowledge, so it has to be refreshed. The calls are then
    // cleared of the "effect" entries from the upgrades.
    mBar->UpdatePanel();
    mCalls.clear();

    Tap("LRItem");
    Tap("TItem");
    EXPECT_THAT(mCalls, ElementsAre("WLR"));
    EXPECT_EQ(Levels(), Format("1_{0}_999", prices + 1));
    EXPECT_EQ(TextOf("LRItem/MaxLabel") + ", " + TextOf("TItem/MaxLabel"), "Maxed out, On trial");
    EXPECT_FALSE(Shows("LRItem/LevelUpLayer") || Shows("TItem/LevelUpLayer"));
}

TEST_F(UpgradeBar, TheWeaponOnTrialIsToldBySlotAndIndexWhateverItsLevelMeans) {
    // Without this the trial's level would also be past the last price, and the test could not
    // tell "On trial" from "Maxed out".
    PriceBeyondTheTrial("WT3");
    Game().SetCashCount(1'000'000);
    CarStuffsHelper::SetTrial(kSlotT, 3);
    Build();
    Tap("TItem");
    EXPECT_EQ(Levels(), "1_1_999");
    EXPECT_EQ(Game().GetCashCount(), 1'000'000);
    EXPECT_THAT(mCalls, IsEmpty());
    EXPECT_EQ(TextOf("TItem/MaxLabel"), "On trial");
    EXPECT_EQ(TextOf("TItem/LevelLabel"), StringTemplate::Text("@3005"));
    EXPECT_TRUE(Shows("TItem/MaxLabel") && !Shows("TItem/LevelUpLayer"));
}

TEST_F(UpgradeBar, ALevelStoredForACodeThatNamesNoSlotTouchesNone) {
    for (const std::string_view slot : {"3", "-1"}) {
        SCOPED_TRACE(slot);
        Relaunch([&] {
            Resources::Provide(
                "StoreTemplate", "txt",
                Resources::Read("StoreTemplate", "txt") + fmt::format("%-%\nWX1%^%{}%^%1%^%Plough", slot));
        });
        mScene = AddBattleScene();
        mWorld = mScene->ccMapRoot->Add<TestWorld>();
        Build();
        const std::tuple shown(Levels(), mHost->HP, mHost->Power);
        // Starts after Build, so it captures what AddLevel logs and nothing from setting up.
        const LogCapture errors;
        EXPECT_NO_THROW(CarStuffsHelper::AddLevel(StoreTemplate::Require("WX1")));
        EXPECT_THAT(errors.Lines(), IsEmpty());
        EXPECT_EQ(shown, std::tuple(Levels(), mHost->HP, mHost->Power));
    }
}

}  // namespace
}  // namespace popups
