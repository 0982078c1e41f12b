/*
 * Brings buttons in and carries out what the player chooses. The handlers pay or open what is due,
 * and then Leave runs one of the two callbacks and hides the popup, in several cases after a wait
 * that lets a payment fly. Offers paid by advert pass through WatchAdvert, which freezes the
 * multiplier while the advert is pending. The way to the garage does without Leave and moves the
 * game on to the next level itself.
 */
#include "app/boot/loading_scene.h"
#include "app/state/alert_dot_helper.h"
#include "app/state/car_helpers.h"
#include "app/state/car_stuffs_helper.h"
#include "app/state/rewarded_ad.h"
#include "core/sound/sample_sound_2d.h"
#include "popups/results/finish_layer.h"

namespace popups {
namespace {

// Seconds.
constexpr float kBringInSeconds = 0.25f;
constexpr float kPressWait = 0.5f;
constexpr float kAdvertWait = 0.1f;

constexpr std::string_view kRewardSound = "1007";

}  // namespace

void FinishLayer::Stow(CustomButton& button) {
    button.GetNode().SetLocalScale(0);
    button.setEnable(false);
}

Tween FinishLayer::BringIn(Node& node, float scale, float delay) {
    return tween::Scale(node, scale, kBringInSeconds).Ease(Ease::OutBack).Delay(delay).RealTime();
}

Tween FinishLayer::BringIn(CustomButton& button, float scale, float delay) {
    button.ShowScale = scale;
    return BringIn(button.GetNode(), scale, delay);
}

// Stopping the arrow fixes GiftAdsTimes, so the reward is multiplied by the number the button
// showed when it was pressed. After an interruption the arrow sets off again from the left end.
void FinishLayer::WatchAdvert(eAdsTag tag, std::function<void()> rewarded) {
    ShowRewardedAd(*this, tag,
                   {.beforeShow = [this] { StopDTArrowAction(); },
                    .rewarded = AsExit(std::move(rewarded)),
                    .interrupted = [this] { DoDTArrowAction(); }});
}

void FinishLayer::OnNextBtnClicked() {
    AfterReal(kPressWait, [this] { Leave(mNextCallback); });
}

void FinishLayer::OnDiamondAdsBtnClicked() {
    WatchAdvert(eAdsTag::ad_reward_bonus, [this] {
        SampleSound2D::PlayEffect(kRewardSound);
        // A bonus of 20 with the arrow on x4 pays 80, while declining pays the plain 20.
        PayBonus(GainDiamond * GiftAdsTimes, "BonusAds");
        CloseEvent("adsBonus");
        After(kFlightWait, [this] { Leave(mAdsCallback); });
    });
}

void FinishLayer::OnDiamondNoThanksBtnClicked() {
    PayBonus(GainDiamond, "BonusNoThanks");
    CloseEvent("nothanksBonus");
    AfterReal(kFlightWait, [this] { Leave(mNextCallback); });
}

void FinishLayer::OnAdsBtnClicked() {
    if (IsFirstFree) {
        // This button is wired without taking the exit, and no advert does it here, so a second
        // press has to stop at this line.
        if (!Gate().TakeExit()) return;
        LendGiftWeapon();
        CloseEvent("adsWeaponFree");
        GiftLayerCloseEvent(GotWeaponInfo->key, "adsFree");
        return Leave(mAdsCallback);
    }
    // Only a weapon or a currency gift gets here, as GiftLayerAction brings in ccGNextBtn for a
    // car.
    WatchAdvert(GiftAdsTag(), [this] {
        if (GotWeaponInfo) {
            LendGiftWeapon();
            CloseEvent("adsWeapon");
            GiftLayerCloseEvent(GotWeaponInfo->key, "ads");
        } else if (IsCurrencyGift()) {
            SampleSound2D::PlayEffect(kRewardSound);
            PayCurrencyGift(true);
        }
        After(IsCurrencyGift() ? kFlightWait : kAdvertWait, [this] { Leave(mAdsCallback); });
    });
}

void FinishLayer::OnNoThanksBtnClicked() {
    if (!GotCarInfo && !GotWeaponInfo) {
        if (IsCurrencyGift()) PayCurrencyGift(false);
        return After(kFlightWait, [this] { Leave(mNextCallback); });
    }
    After(kPressWait, [this] {
        // Declining gives up the trial but not the item, which is opened all the same.
        OpenCarOrWeapon();
        CloseEvent(GotCarInfo ? "nothanksCar" : "nothanksWeapon");
        GiftLayerCloseEvent(GotCarInfo ? GotCarInfo->key : GotWeaponInfo->key, GotCarInfo ? "close" : "nothanks");
        Leave(mNextCallback);
    });
}

// Needs GotCarInfo, which holds because this button is brought in and enabled only for a car.
// Neither callback runs on this way, so the level is advanced and the game data reset here.
void FinishLayer::OnGNextBtnClicked() {
    GameManager& game = GameManager::getInstance();
    OpenCarOrWeapon();
    mNativeAd.HideNativeAd();
    game.NextLevel();
    game.ResetGameData(true);
    CloseEvent("gotoStore");
    game.LocateCarTemplate = GotCarInfo;
    GiftLayerCloseEvent(GotCarInfo->key, "gotoStore");
    LoadingScene::GotoScene(kCarScene);
}

void FinishLayer::PayBonus(int diamonds, std::string_view reason) {
    PayDiamonds(diamonds, reason);
    GameManager::getInstance().FlyDiamond(ccBDiamondIcon, false);
}

void FinishLayer::PayCurrencyGift(bool byAdvert) {
    GameManager& game = GameManager::getInstance();
    // By advert at x4, the cash gift pays 400 and the diamond gift 120. Declined, they pay 100 and
    // 30. Call this only for a currency gift, because any tag but "cash" is paid in diamonds.
    const int amount = GiftAmount() * (byAdvert ? GiftAdsTimes : 1);
    if (BoxTag == "cash") {
        game.AddCashCount(amount, byAdvert ? "GiftCashAds" : "GiftCashNormal");
        game.FlyCash(ccGift_cash);
        CloseEvent(byAdvert ? "adsCash" : "nothanksCash");
    } else {
        game.AddDiamondCount(amount, byAdvert ? "GiftDiamondAds" : "GiftDiamondNormal");
        game.FlyDiamond(ccGift_diamond, true);
        CloseEvent(byAdvert ? "adsDiamond" : "nothanksDiamond");
    }
}

// Either the car or the weapon must be set, since without a car the weapon is dereferenced
// unchecked.
void FinishLayer::OpenCarOrWeapon() const {
    if (GotCarInfo) {
        CarUnlockHelper::SetOpen(*GotCarInfo);
        AlertDotHelper::SetStateCar(true, GotCarInfo->Index);
    } else {
        CarStuffsHelper::SetOpen(*GotWeaponInfo->Weapon);
        AlertDotHelper::SetStateWeapon(true, GotWeaponInfo->key, BoxTag);
    }
}

// Opens the weapon just as declining would, and then puts it on trial as well.
void FinishLayer::LendGiftWeapon() const {
    OpenCarOrWeapon();
    BattleScene::SetTrialWeapon(*GotWeaponInfo);
    CarStuffsHelper::SetTrial(GotWeaponInfo->Slot, GotWeaponInfo->Index);
}

void FinishLayer::Leave(const Callback<>& continuation) {
    // Hide comes last because `continuation` is one of the popup's own members.
    mNativeAd.HideNativeAd();
    continuation();
    Hide();
}

void FinishLayer::CloseEvent(std::string_view way) {
    GameManager::getInstance().Track("UEvent_CloseFinishLayer", {{"way", way}});
}

void FinishLayer::GiftLayerCloseEvent(std::string_view name, std::string_view way) {
    GameManager::getInstance().Track("UEvent_GiftLayerClose", {{"name", name}, {"way", way}});
}

}  // namespace popups
