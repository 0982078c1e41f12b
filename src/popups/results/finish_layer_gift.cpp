/*
 * Decides what the gauge gives, raises it and shows the outcome. ChooseGift runs first and sets
 * the fields that the rest reads, and UpdateGiftLayer then prepares the gift's view at scale 0,
 * whether or not the gauge will fill. When the rewards have been counted, GiftActionStart animates
 * the gauge and hands over to GiftActionDone, which picks one of three endings: the gift, the
 * bonus offer or the plain button. A full gauge wins over a bonus, which is then paid without a
 * multiplier.
 */
#include "app/state/car_helpers.h"
#include "app/state/car_stuffs_helper.h"
#include "core/sound/sample_sound_2d.h"
#include "core/text/string_template.h"
#include "core/ui/ui_atlas.h"
#include "engine/store/prefs_store.h"
#include "popups/results/finish_layer.h"

namespace popups {
namespace {

constexpr std::string_view kFirstFreeKey = "TrialWeaponFirstFree";
constexpr std::string_view kRiseSound = "9033";
constexpr std::string_view kBurstSound = "9035";

// Seconds.
constexpr float kRiseDelay = 0.25f;
constexpr float kRiseSeconds = 0.75f;
constexpr float kResultsFadeSeconds = 0.5f;
constexpr float kCarShakeSeconds = 0.5f;
constexpr float kBonusDeclineDelay = 1.75f;
constexpr float kGiftButtonDelay = 0.75f;
constexpr float kGiftDeclineDelay = 2.25f;

// `percent` is on the gauge's own scale, where kFull fills the image completely.
void ShowPercent(Image& charge, Text& label, float percent) {
    charge.SetFillAmount(percent / LevelInfoHelper::kFull);
    label.SetText(Fixed(percent) + "%");
}

}  // namespace

void FinishLayer::ChooseGift(const LevelInfoHelper::BoxProgress& progress) {
    CurRatio = progress.curRatio;
    NextRatio = progress.nextRatio;
    BoxTag = progress.boxTag;
    IsFull = progress.IsFull();

    const bool isCar = BoxTag == "car";
    const bool isWeapon = std::ranges::count(kWeaponGroups, BoxTag) > 0;
    if (isCar) GotCarInfo = CarUnlockHelper::GetCanOpenCar();
    if (isWeapon) GotWeaponInfo = CarStuffsHelper::GetCanOpenWeapon(BoxTag);
    // When no car or weapon is left to open, the gift turns into cash. From here on, a tag that
    // names a car or a weapon group comes with its pointer set.
    if ((isCar || isWeapon) && !GotCarInfo && !GotWeaponInfo) BoxTag = "cash";
    // Goes by the car that was found and not by the tag, so a car gift that fell back to cash is
    // shown as a box.
    IsBox = !GotCarInfo;
}

void FinishLayer::ShowGauge() {
    // A bonus hides both gauges, yet the ratio still rises behind it and can still end in a gift.
    ccBoxLayer->SetActive(IsBox && !IsDiamond);
    ccCarLayer->SetActive(!IsBox && !IsDiamond);
    ccDiamondLayer->SetActive(IsDiamond);
    ccDiamondLight->SetActive(IsDiamond);
    ShowPercent(ccBLCharge, ccBLLabel, CurRatio);
    ShowPercent(ccCLCharge, ccCLLabel, CurRatio);
    if (IsBox) ccBLAniBox->SetAnimation(0, "ani_idle", true);
}

void FinishLayer::UpdateGiftLayer() {
    const bool isCash = BoxTag == "cash";
    ccGiftLayer->SetLocalScale(0);
    ccGift_car.GetNode().SetActive(GotCarInfo != nullptr);
    ccGift_weapon.GetNode().SetActive(GotWeaponInfo != nullptr);
    ccGift_cash->SetActive(isCash);
    ccGift_diamond->SetActive(BoxTag == "diamond");

    ccAdsIntroLabel.GetNode().SetActive(!IsCurrencyGift());
    ccAdsCountLabel.GetNode().SetActive(IsCurrencyGift());
    ccAdsCurrencyIcon.GetNode().SetActive(IsCurrencyGift());
    ccAdsTimesBG->SetActive(IsCurrencyGift());

    if (IsCurrencyGift()) {
        ccGotGiftLabel->SetText(StringTemplate::Text(isCash ? "@4009" : "@4010", GiftAmount()));
        UIAtlas::ShowNative(ccAdsCurrencyIcon, UIAtlas::Game, isCash ? "home_money" : "home_diamond");
    } else if (GotCarInfo) {
        ccGotGiftLabel->SetText(StringTemplate::Text("@4008"));
        UIAtlas::ShowNative(ccGift_car, UIAtlas::Icons, GotCarInfo->Icon);
    } else if (GotWeaponInfo) {
        ccGotGiftLabel->SetText(StringTemplate::Text("@4007"));
        UIAtlas::ShowNative(ccGift_weapon, UIAtlas::Icons, GotWeaponInfo->Weapon->GiftIcon);
        // IsFull is tested so that the one free trial isn't used up on a level that merely raises
        // the gauge.
        if (IsFull && !PrefsStore::GetFlag(kFirstFreeKey)) OfferFirstTrialFree();
    }
}

void FinishLayer::OfferFirstTrialFree() {
    IsFirstFree = true;
    // Stored when the offer is made and not when it is accepted, so it is made only once.
    PrefsStore::SetFlag(kFirstFreeKey, true);
    // With declining gone, the accept button is the only way on, and OnAdsBtnClicked handles it
    // without an advert.
    ccNoThanksBtn.GetNode().SetActive(false);
    ccAdsIcon->SetActive(false);
    ccAdsBtn.GetNode().Get<Image>()->sprite = UIAtlas::GetSprite(UIAtlas::Game, "button_go");  // orange is an advert
    ccAdsIntroLabel->SetText(StringTemplate::Text("@TrialPop05"));
    ccAdsIntroLabel.GetNode().SetLocalPosition(kZero);
}

// Called once, by the main counter's end. The gauge waits 0.25 s and rises for 0.75 s, so
// GiftActionDone follows a second later.
void FinishLayer::GiftActionStart() {
    const auto show = [this](float percent) {
        ShowPercent(IsBox ? ccBLCharge : ccCLCharge, IsBox ? ccBLLabel : ccCLLabel, percent);
    };
    tween::Value(*this, CurRatio, NextRatio, kRiseSeconds, show)
        .Ease(Ease::OutSine)
        .Delay(kRiseDelay)
        .RealTime()
        .OnComplete(*this, [this] { GiftActionDone(); });
    if (IsBox) ccBLAniBox->SetAnimation(0, "ani_lightIdle", true);
    if (!IsDiamond) SampleSound2D::PlayEffect(kRiseSound);
    // The gift's buttons will take the place of those that pay the bonus.
    if (IsDiamond && IsFull) PayBonus(GainDiamond, "BonusNoThanks");
}

void FinishLayer::GiftActionDone() {
    if (IsFull) {
        RevealGift();
    } else if (IsDiamond) {
        ccDiamondAdsBtn->StartTrackState();
        // Both buttons are enabled when this one has grown, after 0.25 s. The one that declines
        // stays at scale 0 until 1.75 s, so the advert is on offer alone for a while.
        BringIn(ccDiamondAdsBtn, ScaleRatio).OnComplete(*this, [this] {
            ccDiamondAdsBtn->setEnable(true);
            ccDiamondNoThanksBtn->setEnable(true);
        });
        BringInDynamicTimesLayer(0);
        BringIn(ccDiamondNoThanksBtn, ScaleRatio, kBonusDeclineDelay);
    } else {
        BringIn(ccNextBtn, ScaleRatio).OnComplete(*this, [this] { ccNextBtn->setEnable(true); });
    }
}

void FinishLayer::RevealGift() {
    tween::Fade(*ccNormalLayer, 0, kResultsFadeSeconds).RealTime();
    // Shared by both branches below: it runs at the end of the box's animation or of the car's
    // shake, and swaps the gauge for the gift.
    const Callback<> burst(*this, [this] {
        VexaUtils::Instantiate("Effect/Explode/ExplodeUI", *ccExplodeUI);
        (IsBox ? ccBoxLayer : ccCarLayer)->SetActive(false);
        GiftLayerAction();
    });
    if (IsBox) {
        if (!IsDiamond) SampleSound2D::PlayEffect(kBurstSound);
        ccBLAniBox->SetAnimation(0, "ani_boom", false, burst);
    } else {
        tween::ShakeScale(ccCarLayer, 1, kCarShakeSeconds).OnComplete(burst);
    }
}

void FinishLayer::GiftLayerAction() {
    BringIn(ccGiftLayer, ScaleRatio);
    CustomButton& accept = IsBox ? ccAdsBtn : ccGNextBtn;
    // The capture refers to the button component and not to the local name, so it stays valid
    // after this method returns. Accepting is possible at 1 s, when 0.75 s of delay and 0.25 s of
    // growth are over, while the button that declines appears from 2.25 s.
    BringIn(accept, IsBox ? 1 : ScaleRatio, kGiftButtonDelay).OnComplete(*this, [this, &accept] {
        TrackGiftAdsBtn();
        accept.setEnable(true);
        ccNoThanksBtn->setEnable(true);
    });
    if (IsCurrencyGift()) BringInDynamicTimesLayer(kGiftButtonDelay);
    BringIn(ccNoThanksBtn, 1, kGiftDeclineDelay);
}

void FinishLayer::TrackGiftAdsBtn() {
    // A car and the free first trial cost no advert, so they leave the button untracked.
    const bool offersAdvert = IsCurrencyGift() || (GotWeaponInfo && !IsFirstFree);
    if (!offersAdvert) return;
    ccAdsBtn->SetTrackTag(GiftAdsTag());
    ccAdsBtn->StartTrackState();
}

}  // namespace popups
