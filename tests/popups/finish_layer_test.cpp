/*
 * Plays through the popup that ends a won level: the payout, the gauge of the gift box, the moving
 * multiplier and the gifts. Win opens it with a box that stood at 40 %, and its two callbacks are
 * noted as "advert" and "plain". Tests tap more often than needed, then compare the stored
 * currency, the events and the noted calls to show that a choice counts once. Expected sums are
 * mostly built from the game's own tables, so a change of balance does not break them.
 */
#include "app/boot/loading_scene.h"
#include "app/state/alert_dot_helper.h"
#include "app/state/car_helpers.h"
#include "app/state/car_stuffs_helper.h"
#include "core/sound/sample_sound_2d.h"
#include "popups/popup_test.h"

namespace popups {
namespace {

class Results : public PopupTest {
protected:
    // The cash a level pays by itself, a base amount plus a share for each kill. It reads the same
    // table keys as the game data, so expectations follow that table.
    static int LevelCash(int kills = 0) {
        return GlobalTemplate::Int("LowCashCount") + kills * GlobalTemplate::Int("CashPerKill");
    }
    /// Lifts the finger from an advert button just as the arrow reaches that multiplier.
    void TapAt(std::string_view button, std::string_view times) {
        // The finger is already down while the arrow moves, because the choice is made on lifting.
        // Pressing after the label changes would lose time and could land on the next segment.
        Press(button);
        EXPECT_TRUE(RunUntil([&] { return TextOf("AdsTimesLabel") == times; }));
        Lift();
    }
};

TEST_F(Results, PayAtOnceThenCountThenRaiseTheGaugeAndLeaveOnce) {
    std::vector<std::string> sounds;
    SampleSound2D::OnPlayed->Add(*mScene, [&](std::string_view key) { sounds.emplace_back(key); });
    Game().SetLevelIndex(9);
    Game().KillAICountTotal = 3;
    Game().KillAICountType1 = 2;
    const int diamonds = 2 * GlobalTemplate::Int("SpecificCar1Award");
    Win("60,WT");
    // Checked before any time passes: the money is in the store as soon as the popup opens, and
    // the counting that follows is mere display.
    EXPECT_EQ(Game().GetCashCount(), LevelCash(3));
    EXPECT_EQ(Game().GetDiamondCount(), diamonds);
    EXPECT_EQ(Game().GetFlagCount(), 0);

    RunFor(1.2f);
    EXPECT_EQ(TextOf("N1GotCashLabel"), "+0");
    // The gauge still shows the previous level's 40 % here, and climbs to 60 % by the time NextBtn
    // appears.
    EXPECT_EQ(TextOf("BLLabel"), "40%");
    EXPECT_FALSE(Shows("NextBtn") || Shows("NFlagNode"));
    Await("NextBtn");
    EXPECT_EQ(TextOf("LevelLabel"), "Level 9");
    EXPECT_EQ(TextOf("N1KillCountLabel") + TextOf("N1GotCashLabel"), Format("×3+{0}", LevelCash(3)));
    EXPECT_EQ(TextOf("NDKillCountLabel") + TextOf("NDGotDiamondLabel"), Format("×2+{0}", diamonds));
    EXPECT_EQ(TextOf("BLLabel"), "60%");
    EXPECT_FLOAT_EQ(Part("BLCharge").Get<Image>()->FillAmount(), 0.6f);
    EXPECT_EQ(std::ranges::count(sounds, "1008"), 7);
    EXPECT_EQ(sounds.back(), "9033");

    Tap("NextBtn");
    Tap("NextBtn");
    // Leaving takes time, so nothing has been called yet; after two seconds the double tap must
    // have led to a single call.
    EXPECT_THAT(mCalls, IsEmpty());
    RunFor(2);
    EXPECT_THAT(mCalls, ElementsAre("plain"));
    EXPECT_THAT(TakePopupEvents(), IsEmpty());
    EXPECT_FALSE(FinishLayer::Instance());
    EXPECT_EQ(Game().GetCashCount(), LevelCash(3));
    EXPECT_FALSE(PrefsStore::GetFlag("TrialWeaponFirstFree"));
}

TEST_F(Results, EachWayOfTakingMoneyPaysOnce) {
    struct Case {
        std::string box;
        int bonus;
        std::string button, other;
        int cash, diamonds;  // beyond the level's own cash
        std::string way, continuation;
    };
    // At x5 a bonus of 40 pays 200, a cash gift of 100 pays 500 and a diamond gift of 30 pays 150,
    // while declining pays the plain amount. In the last row the advert multiplies the cash, and
    // the bonus stays at 40.
    for (const Case& c : std::vector<Case>{
             {"60,WT", 40, "DiamondAdsBtn", "DiamondNoThanksBtn", 0, 200, "adsBonus", "advert"},
             {"60,WT", 40, "DiamondNoThanksBtn", "DiamondAdsBtn", 0, 40, "nothanksBonus", "plain"},
             {"100,cash", 0, "AdsBtn", "NoThanksBtn", 500, 0, "adsCash", "advert"},
             {"100,cash", 0, "NoThanksBtn", "AdsBtn", 100, 0, "nothanksCash", "plain"},
             {"100,diamond", 0, "AdsBtn", "NoThanksBtn", 0, 150, "adsDiamond", "advert"},
             {"100,diamond", 0, "NoThanksBtn", "AdsBtn", 0, 30, "nothanksDiamond", "plain"},
             {"100,cash", 40, "AdsBtn", "NoThanksBtn", 500, 40, "adsCash", "advert"},  // a bonus and a gift together
         }) {
        SCOPED_TRACE(c.box + " " + c.way);
        // Each case needs an empty store, because the totals below are absolute.
        FreshInstall();
        Script().adSeconds = kSlowAdvert;
        Game().SetLevelIndex(10);
        Win(c.box, c.bonus);
        Await(c.button);
        Await(c.other);
        TapAt(c.button, "x5");
        // Keeps tapping both buttons while the advert runs and the popup closes, to provoke a
        // second payment. The limit of 20 rounds ends the loop if the popup never goes away.
        for (int second = 0; second < 20 && FinishLayer::Instance(); ++second) {
            Tap(c.other);
            Tap(c.button);
            RunFor(1);
        }

        // A bonus replaces the level's own cash: the first row expects 0, the third 500 plus
        // LevelCash().
        EXPECT_EQ(Game().GetCashCount(), c.cash + (c.bonus > 0 ? 0 : LevelCash()));
        EXPECT_EQ(Game().GetDiamondCount(), c.diamonds);
        EXPECT_EQ(Game().GetFlagCount(), 1);
        EXPECT_THAT(TakePopupEvents(), ElementsAre("UEvent_CloseFinishLayer way=" + c.way));
        EXPECT_THAT(mCalls, ElementsAre(c.continuation));
    }
}

TEST_F(Results, TheArrowSweepsEverySegmentAndStartsOverAfterAnInterruptedAdvert) {
    Game().KillAICountType1 = 2;  // Beside a bonus they earn nothing.
    Win("60,WT", 40);
    EXPECT_EQ(TextOf("DAdsCountLabel"), "160");
    RunUntil([] { return TextOf("DAdsTimesLabel") == "x2"; });
    std::vector<std::string> amounts;
    Watch(1.5f, [&] { amounts.push_back(TextOf("DAdsCountLabel")); });
    // Sampling repeats each amount for many frames. std::unique drops neighbouring repeats only,
    // so the way back down survives: 40 times 2, 3, 4, 5, 4, 3, 2.
    amounts.erase(std::unique(amounts.begin(), amounts.end()), amounts.end());
    EXPECT_THAT(amounts, ElementsAre("80", "120", "160", "200", "160", "120", "80"));

    Script().ads = Ads::Interrupted;
    Script().adSeconds = 1;
    TapAt("DiamondAdsBtn", "x5");
    RunFor(0.9f);
    // The advert lasts 1 s: at 0.9 s the arrow still stands where it was stopped, and at 1.1 s it
    // has started again from x2.
    EXPECT_EQ(TextOf("DAdsTimesLabel"), "x5");
    RunFor(0.2f);
    EXPECT_EQ(TextOf("DAdsTimesLabel"), "x2");

    Script().ads = Ads::None;
    Tap("DiamondAdsBtn");
    EXPECT_EQ(Game().GetDiamondCount(), 0);
    Script() = {};
    // The default script pays without any wait, so 40 times 3 is there at once. The interrupted
    // and the missing advert before it added nothing.
    TapAt("DiamondAdsBtn", "x3");
    EXPECT_EQ(Game().GetDiamondCount(), 120);
}

TEST_F(Results, TheFirstWeaponIsLentFreeAndLaterOnesForAnAdvert) {
    struct Case {
        std::string button, way, giftWay, continuation;
        bool lent;
    };
    // No advert can be had in the first round, which shows that the first loan does not need one.
    // The end of that round switches to rewarded adverts for the rest.
    Script().ads = Ads::None;
    for (const Case& c : std::vector<Case>{{"AdsBtn", "adsWeaponFree", "adsFree", "advert", true},
                                           {"NoThanksBtn", "nothanksWeapon", "nothanks", "plain", false},
                                           {"AdsBtn", "adsWeapon", "ads", "advert", true}}) {
        SCOPED_TRACE(c.way);
        // Asked before the popup opens, while this weapon is still the next to be given;
        // afterwards it counts as open.
        const StoreTemplate* gift = CarStuffsHelper::GetCanOpenWeapon("WT");
        Win("100,WT");
        RunFor(7);
        EXPECT_EQ(Shows("NoThanksBtn"), c.giftWay != "adsFree");
        EXPECT_FALSE(Shows("DynamicTimesLayer") || CarStuffsHelper::GetOpen(*gift->Weapon));
        Tap(c.button);
        Tap(c.button);
        RunFor(2);

        // Taking or declining both leave the weapon open but locked; the difference is whether it
        // is lent for a trial.
        EXPECT_TRUE(CarStuffsHelper::IsOpenButLocked(*gift->Weapon));
        EXPECT_TRUE(AlertDotHelper::IsNew(gift->key));
        EXPECT_EQ(Game().TrialTemplate == gift, c.lent);
        EXPECT_EQ(CarStuffsHelper::GetUsedTTemplate() == gift, c.lent);
        EXPECT_THAT(TakePopupEvents(), ElementsAre("UEvent_CloseFinishLayer way=" + c.way,
                                                   "UEvent_GiftLayerClose name=" + gift->key + " way=" + c.giftWay));
        EXPECT_THAT(std::exchange(mCalls, {}), ElementsAre(c.continuation));
        Script().ads = Ads::Rewarded;
    }
}

TEST_F(Results, ACarGiftOpensTheCarEitherWayAndItsGarageButtonAdvancesOneLevel) {
    const CarTemplate* declined = CarUnlockHelper::GetCanOpenCar();
    Win("100,car");
    Await("NoThanksBtn");
    EXPECT_FALSE(Shows("AdsBtn"));
    Tap("NoThanksBtn");
    Tap("GNextBtn");
    RunFor(2);
    EXPECT_TRUE(CarUnlockHelper::GetIsOpen(*declined));
    EXPECT_EQ(Game().CurrentLevel, 1);

    const CarTemplate* visited = CarUnlockHelper::GetCanOpenCar();
    // Set by hand so that the check below can see the garage button clear it.
    Game().IsFinish = true;
    Win("100,car");
    Await("GNextBtn");
    Tap("GNextBtn");
    Tap("GNextBtn");
    EXPECT_TRUE(CarUnlockHelper::GetIsOpen(*visited));
    EXPECT_EQ(Game().LocateCarTemplate, visited);
    EXPECT_EQ(Game().CurrentLevel, 2);
    EXPECT_FALSE(Game().IsFinish);
    EXPECT_EQ(*LoadingScene::NextScene, kCarScene);
    // The one call comes from the declined car. The garage button moves to the car scene by
    // itself, and its double tap raises the level from 1 to 2, not 3.
    EXPECT_THAT(mCalls, ElementsAre("plain"));
}

TEST_F(Results, AGiftThatHasRunOutBecomesCashAndAnUnknownOneStillLetsThePlayerOn) {
    // With everything counted as free there is no car or weapon left to give, so those boxes turn
    // into 100 cash; the unknown name adds nothing.
    Game().IsFreeAll = true;
    for (const auto& [box, gift] : {std::pair{"100,car", 100}, {"100,WLR", 100}, {"100,socks", 0}}) {
        Game().SetCashCount(0);
        Win(box);
        Await("NoThanksBtn");
        Tap("NoThanksBtn");
        RunFor(3);
        EXPECT_EQ(Game().GetCashCount(), LevelCash() + gift) << box;
        EXPECT_THAT(std::exchange(mCalls, {}), ElementsAre("plain")) << box;
    }
}

}  // namespace
}  // namespace popups
