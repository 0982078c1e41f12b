/*
 * Puts each offer popup through hasty and repeated taps and checks that one choice takes effect.
 * Choose does the common part: it shows the popup, taps the buttons without a pause and waits for
 * the outcome. Results are read from the noted callbacks, the analytics events and the stored
 * currency. Calls pile up in mCalls unless a test empties it, so some tests compare the whole
 * history at the end.
 */
#include "popups/offers/diamond_ads_layer.h"
#include "popups/offers/new_weapon_layer.h"
#include "popups/offers/trial_layer.h"
#include "popups/offers/unlimit_layer.h"
#include "popups/popup_test.h"

namespace popups {
namespace {

class Offers : public PopupTest {
protected:
    static const StoreTemplate& Dragon() { return StoreTemplate::Require("WT3"); }

    /// Lets the popup come in, presses its buttons in turn, and waits for whatever comes of it.
    void Choose(PopupPanel& popup, std::initializer_list<const char*> buttons) {
        // A slow advert keeps the popup open during the later taps, so they really test whether a
        // pending choice can be overturned.
        Script().adSeconds = kSlowAdvert;
        Offer(popup);
        RunFor(0.6f);
        for (const char* button : buttons) Tap(button);
        // Covers the whole advert, with two seconds over for the popup to close.
        RunFor(kSlowAdvert + 2);
    }
};

TEST_F(Offers, ATrialActsOnTheFirstChoiceOnly) {
    struct Case {
        int step;
        const char *first, *second, *stepName, *way, *callback;
    };
    // The row that leads to the store must stay last: nothing resets LocateStoreTemplate between
    // rows, and the others expect it not to be Dragon.
    for (const Case& c : std::vector<Case>{{TrialLayer::kOffer, "TrialBtn", "CloseBtn", "Start", "ads", "trial"},
                                           {TrialLayer::kOffer, "CloseBtn", "TrialBtn", "Start", "close", "close"},
                                           {TrialLayer::kReminder, "CloseBtn", "GotBtn", "End", "close", "close"},
                                           {TrialLayer::kReminder, "GotBtn", "CloseBtn", "End", "gotoStore", "got"}}) {
        // Taps the first button, its rival and the first again, so both a change of mind and a
        // repeat have to be ignored.
        Choose(TrialLayer::Create(Ui(), Dragon(), c.step, Note("trial"), Note("got"), Note("close")),
               {c.first, c.second, c.first});
        EXPECT_THAT(std::exchange(mCalls, {}), ElementsAre(c.callback));
        EXPECT_THAT(TakePopupEvents(),
                    ElementsAre(Format("UEvent_TrialWeaponOpen key=Dragon step={0}", c.stepName),
                                Format("UEvent_TrialWeaponClose key=Dragon step={0} way={1}", c.stepName, c.way)));
        EXPECT_EQ(Game().LocateStoreTemplate == &Dragon(), c.way == std::string("gotoStore"));
        EXPECT_FALSE(TrialLayer::Instance());
    }
}

TEST_F(Offers, ANewWeaponShowsItsTopLevelAndLeadsToTheGarageOnce) {
    const StoreTemplate& saw = StoreTemplate::Require("WFR2");
    // The saw is judged by its health and Dragon by its power, so each row brings its own value
    // list and the table key of the maximum that fills the bar.
    for (const auto& [offer, levels, name, scale] :
         {std::tuple{&saw, saw.Weapon->HP_1, "Health", "AttributeMaxHP_1"},
          {&Dragon(), Dragon().Weapon->Power_1, "Power", "AttributeMaxPower_1"}}) {
        NewWeaponLayer& popup = NewWeaponLayer::Create(Ui(), *offer, Note("garage"));
        // Asking for level 999 yields the value of the top level.
        const float top = LevelValue(levels, 999);
        EXPECT_EQ(TextOf("BarNameLabel"), name);
        EXPECT_EQ(ParseFloat(TextOf("BarNumLabel")), top);
        EXPECT_FLOAT_EQ(Part("BarPro").Get<Image>()->FillAmount(), top / GlobalTemplate::Value(scale));

        Choose(popup, {"StoreBtn", "StoreBtn", "CloseBtn"});
        EXPECT_THAT(std::exchange(mCalls, {}), ElementsAre("garage"));
        EXPECT_THAT(TakePopupEvents(),
                    ElementsAre("UEvent_NewWeaponClose key=" + offer->Weapon->key + " way=gotoStore"));
    }
}

TEST_F(Offers, EndlessAmmoIsFreeThreeTimesAndThenForAnAdvert) {
    // The refusal in second place must not use up a free turn: the free uses are rounds one, three
    // and four, and the fifth needs an advert. Each button is tapped twice, yet every round adds
    // one call, and the advert leaves the counter at 3.
    for (const auto& [button, way] : {std::pair{"GotBtn", "free"},
                                      {"CloseBtn", "close"},
                                      {"GotBtn", "free"},
                                      {"GotBtn", "free"},
                                      {"AdsBtn", "ads"}}) {
        Choose(UnlimitLayer::Create(Ui(), *Dragon().Weapon, Note("reward"), Note("close")), {button, button});
        EXPECT_THAT(TakePopupEvents(), ElementsAre("UEvent_UnlimitWeaponPop key=Dragon",
                                                   Format("UEvent_UnlimitWeaponClose key=Dragon way={0}", way)));
    }
    EXPECT_THAT(mCalls, ElementsAre("reward", "close", "reward", "reward", "reward"));
    EXPECT_EQ(PrefsStore::GetInt("UnlimitWeaponFreeUseCount"), 3);
}

TEST_F(Offers, AnAdvertBuysAWeaponThatIsNearlyAffordableAndElsePaysDiamondsAgainAndAgain) {
    // The limit is exact: a lack equal to this worth is covered by one advert and gets the weapon,
    // and one diamond more turns the reward into diamonds.
    const int worth = GlobalTemplate::Int("AdsPrice");
    Choose(DiamondAdsLayer::Create(Ui(), Dragon(), -worth, Note("weapon"), Note("diamonds")),
           {"AdsBtn", "AdsBtn", "CloseBtn"});
    EXPECT_FALSE(DiamondAdsLayer::Instance());
    EXPECT_EQ(Game().GetDiamondCount(), 0);
    // Drops the first popup's events, so that the last check sees those of the second alone.
    TakeEvents();

    Choose(DiamondAdsLayer::Create(Ui(), Dragon(), -worth - 1, Note("weapon"), Note("diamonds")), {"AdsBtn", "AdsBtn"});
    // The double tap under the slow advert paid once. With no wait the next tap pays again, and
    // the interrupted one pays nothing, which makes 2 * worth.
    Script().adSeconds = 0;
    Tap("AdsBtn");
    Script().ads = Ads::Interrupted;
    Tap("AdsBtn");
    Tap("CloseBtn");
    EXPECT_EQ(Game().GetDiamondCount(), 2 * worth);
    EXPECT_THAT(mCalls, ElementsAre("weapon", "diamonds", "diamonds"));
    EXPECT_THAT(TakePopupEvents(), ElementsAre(Format("UEvent_WeakDiamondPop key=Dragon dvalue={0}", -worth - 1),
                                               "UEvent_WeakDiamondClose key=Dragon type=close"));
}

TEST_F(Offers, TheAirDropPaysOnceAndClosesItself) {
    // Closing comes first here, so the advert button tapped after it must not pay.
    Choose(DiamondAdsLayer::Create(Ui(), Note("closed")), {"CloseBtn", "CloseBtn", "AdsBtn"});
    EXPECT_EQ(Game().GetDiamondCount(), 0);

    Script().adSeconds = 0;
    Offer(DiamondAdsLayer::Create(Ui(), Note("closed")));
    Await("AdsBtn");
    for (const char* button : {"AdsBtn", "AdsBtn", "CloseBtn"}) Tap(button);
    RunFor(2);
    EXPECT_EQ(Game().GetDiamondCount(), GlobalTemplate::Int("AirDropDiamond"));
    // One call from each popup: the first was closed by hand, the second by its own reward.
    EXPECT_THAT(mCalls, ElementsAre("closed", "closed"));
    EXPECT_THAT(TakePopupEvents(),
                ElementsAre("UEvent_DiamondAirDropClose type=close", "UEvent_DiamondAirDropClose type=airDropAds"));
}

}  // namespace
}  // namespace popups
