/*
 * Opens the popups in their various states, one after another, and measures each on several screen
 * shapes in every system language. CheckRunEnds covers the ends of a run and CheckOffers the
 * offers, both through Check, which also removes the popup again. The order matters, since some
 * states are prepared by writing to the store.
 */
#include "app/state/car_stuffs_helper.h"
#include "popups/offers/diamond_ads_layer.h"
#include "popups/offers/new_weapon_layer.h"
#include "popups/offers/trial_layer.h"
#include "popups/offers/unlimit_layer.h"
#include "popups/offers/upgrade_layer.h"
#include "popups/popup_test.h"

namespace popups {
namespace {

class PopupLayout : public PopupTest {
protected:
    /// Opens a popup, lets it settle, and looks at it on the squarest, the usual and the tallest screen.
    void Check(std::string_view state, float seconds, const std::function<void()>& open) {
        SCOPED_TRACE(state);
        open();
        RunFor(seconds);
        // The popup is taken to be the canvas's last child, so the opener must not add anything
        // after it.
        Node& popup = Ui().ChildAt(Ui().ChildCount() - 1);
        EXPECT_GT(ExpectFitsEveryScreen(popup), 0);
        // Removed at once, not at the end of the frame, so that it cannot overlap the next popup.
        popup.DestroyNow();
    }

    void CheckRunEnds(bool native) {
        // Gifts appear after the gauge has filled, so they need longer than the 4 seconds given to
        // a partly filled box.
        constexpr float kUntilGift = 7;
        const std::string variant = native ? "_native" : "";
        Check("cash" + variant, 4, [&] { Win("60,WT", 0, native); });
        Check("carGauge" + variant, 4, [&] { Win("60,car", 0, native); });
        Check("bonus" + variant, 6, [&] { Win("60,WT", 45, native); });
        for (const std::string gift : {"WT", "car", "cash", "diamond"})
            Check("gift_" + gift + variant, kUntilGift, [&] { Win("100," + gift, 0, native); });
        Check("death" + variant, 3, [&] { Die(native); });
    }

    void CheckOffers() {
        for (const std::string_view group : kWeaponGroups)
            for (const StoreTemplate* offer : OffersOf(group))
                Check("new_" + offer->key, 0.6f, [&] { Offer(NewWeaponLayer::Create(Ui(), *offer, {})); });

        const StoreTemplate& offer = *OffersOf("WT")[2];
        for (const int step : {TrialLayer::kOffer, TrialLayer::kReminder})
            Check(Format("trial{0}", step), 1, [&] { Offer(TrialLayer::Create(Ui(), offer, step, {}, {}, {})); });
        // Zero uses shows the free offer, and three uses the one that asks for an advert.
        for (const int grants : {0, 3}) {
            PrefsStore::SetInt("UnlimitWeaponFreeUseCount", grants);
            Check(Format("endless{0}", grants), 1, [&] { Offer(UnlimitLayer::Create(Ui(), *offer.Weapon, {}, {})); });
        }
        // The shortfall is handed over as a negative number, 10 as -10.
        for (const int lack : {10, 500})
            Check(Format("short{0}", lack), 1, [&] { Offer(DiamondAdsLayer::Create(Ui(), offer, -lack, {}, {})); });
        Check("airDrop", 1, [&] { Offer(DiamondAdsLayer::Create(Ui(), {})); });

        // The trial, the raised level and the cash stay in the store, so this comes last; the next
        // language begins with FreshInstall.
        CarStuffsHelper::SetTrial(offer.Slot, offer.Index);
        PrefsStore::SetInt("CarStuffsLevel_" + CarStuffsHelper::GetUsedFRTemplate()->Weapon->key, 4);
        Game().SetCashCount(200);
        Check("upgrades", 1, [&] { UpgradeLayer::Create(*mScene, Ui(), AddHost(), {}, {}); });
    }
};

TEST_F(PopupLayout, EveryTextFitsAndEveryButtonIsReachableInEveryLanguage) {
    for (const char* language : kSystemLanguages) {
        SCOPED_TRACE(language);
        // Set before FreshInstall, which builds the game anew from these settings. The level and
        // kills must follow it, because it empties the store.
        mSettings.language = language;
        FreshInstall();
        Game().SetLevelIndex(128);
        Game().KillAICountTotal = 17;
        Game().KillAICountType1 = 2;
        CheckRunEnds(false);
        Game().KillAICountType1 = 0;
        CheckRunEnds(true);
        CheckOffers();
    }
}

}  // namespace
}  // namespace popups
