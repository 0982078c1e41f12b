#pragma once

#include "app/state/level_info_helper.h"
#include "app/state/native_ad_slot.h"
#include "app/state/payout.h"
#include "core/ui/popup_panel.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "popups/popups.h"

namespace popups {

/// The results of a won level. It pays and counts up the level's reward, raises the gift gauge, and then offers one of
/// three ways on: the gift when the gauge is full, else the bonus diamonds when there are any, else a plain button.
class FinishLayer final : public SinglePopup<FinishLayer> {
public:
    /// `csnad`: a native advert goes with it. `p` and `c` are the levels before (null for the first) and just won.
    /// `diamond` above 0 is a bonus that takes the place of the cash. `adsCb` goes on after a reward that was taken by
    /// advert, and `nextCb` otherwise; only the way to the garage runs neither. Show it with `eNormalFade`.
    static FinishLayer& Create(Node& parent, bool csnad, const LevelInfoTemplate* p, const LevelInfoTemplate& c,
                               int diamond, Callback<> adsCb, Callback<> nextCb);

private:
    static constexpr int GiftDiamondCount = 30;
    static constexpr int GiftCashCount = 100;
    static constexpr float kFlightWait = 2;  // seconds for a payment to fly to its counter before the popup leaves

    // ---- finish_layer.cpp: paying and counting ----

    void OnViewCreated() override;
    void UpdatePanel();
    void ShowTitle();
    void AddFlag(float delay);
    void CountRewards();
    void PayCash(float countDelay);
    void PayCarriers(float countDelay);
    void StartMainCounter(Text& label, int amount, float delay);

    // ---- finish_layer_gift.cpp: the gauge, and what it gives ----

    void ChooseGift(const LevelInfoHelper::BoxProgress& progress);
    void ShowGauge();
    void UpdateGiftLayer();
    void OfferFirstTrialFree();
    void GiftActionStart();
    void GiftActionDone();
    void RevealGift();
    void GiftLayerAction();
    void TrackGiftAdsBtn();
    bool IsCurrencyGift() const { return BoxTag == "cash" || BoxTag == "diamond"; }
    int GiftAmount() const { return BoxTag == "cash" ? GiftCashCount : GiftDiamondCount; }
    eAdsTag GiftAdsTag() const {
        return GotWeaponInfo ? eAdsTag::ad_reward_game_trial : eAdsTag::ad_reward_game_finish;
    }

    // ---- finish_layer_multiplier.cpp: the bar ----

    void InitDynamicTimesLayer();
    void BringInDynamicTimesLayer(float delay);
    void DoDTArrowAction();
    void StopDTArrowAction();
    void RefreshArrowState();
    void ShowMultiplier();

    // ---- finish_layer_choices.cpp: the buttons ----

    static void Stow(CustomButton& button);
    /// Grows what has been stowed. A button stays disabled.
    static Tween BringIn(Node& node, float scale, float delay = 0);
    static Tween BringIn(CustomButton& button, float scale, float delay = 0);
    /// A rewarded advert, during which the arrow stands still. Its reward takes the popup's one exit.
    void WatchAdvert(eAdsTag tag, std::function<void()> rewarded);

    void OnNextBtnClicked();
    void OnDiamondAdsBtnClicked();
    void OnDiamondNoThanksBtnClicked();
    void OnAdsBtnClicked();
    void OnNoThanksBtnClicked();
    void OnGNextBtnClicked();

    void PayBonus(int diamonds, std::string_view reason);
    void PayCurrencyGift(bool byAdvert);
    void OpenCarOrWeapon() const;
    void LendGiftWeapon() const;
    void Leave(const Callback<>& continuation);
    static void CloseEvent(std::string_view way);
    static void GiftLayerCloseEvent(std::string_view name, std::string_view way);

    NativeAdSlot mNativeAd;
    const LevelInfoTemplate* mLevelInfoPre = nullptr;
    const LevelInfoTemplate* mLevelInfoCur = nullptr;
    Callback<> mAdsCallback, mNextCallback;
    float ScaleRatio = 1;

    int GainDiamond = 0;
    bool IsDiamond = false;
    float mSinceTick = 0;  // seconds of game time

    float CurRatio = 0, NextRatio = 0;  // percent
    std::string BoxTag;
    bool IsFull = false;
    bool IsBox = false;  // every gift but a car
    bool IsFirstFree = false;
    const CarTemplate* GotCarInfo = nullptr;
    const StoreTemplate* GotWeaponInfo = nullptr;

    int GiftAdsTimes = 4;  // from the arrow's first move on, the multiplier under it
    Vec3 SavedArrowPosition;

    Child<CanvasGroup> ccNormalLayer{this, "NormalLayer"};
    Child<> ccNLabelNode{this, "NLabelNode"}, ccNFlagNode{this, "NFlagNode"};
    Child<Text> ccLevelLabel{this, "LevelLabel"}, ccFlagLabel{this, "FlagLabel"};
    Child<> ccNCashBG{this, "NCashBG"}, ccCashRow{this, "CashRow"}, ccBonusRow{this, "BonusRow"};
    Child<Text> ccN1KillCountLabel{this, "N1KillCountLabel"}, ccN1GotCashLabel{this, "N1GotCashLabel"};
    Child<Text> ccN2DiamondLabel{this, "N2DiamondLabel"};
    Child<> ccNDiamondBG{this, "NDiamondBG"};
    Child<Text> ccNDKillCountLabel{this, "NDKillCountLabel"}, ccNDGotDiamondLabel{this, "NDGotDiamondLabel"};
    Child<CustomButton> ccNextBtn{this, "NextBtn"};
    Child<Text> ccNextLabel{this, "NextLabel"};

    Child<> ccDiamondLayer{this, "DiamondLayer"}, ccDiamondLight{this, "DiamondLight"};
    Child<> ccBDiamondIcon{this, "BDiamondIcon"};
    Child<CustomButton> ccDiamondAdsBtn{this, "DiamondAdsBtn"}, ccDiamondNoThanksBtn{this, "DiamondNoThanksBtn"};
    Child<Text> ccDAdsCountLabel{this, "DAdsCountLabel"}, ccDAdsTimesLabel{this, "DAdsTimesLabel"};

    Child<> ccBoxLayer{this, "BoxLayer"}, ccCarLayer{this, "CarLayer"}, ccExplodeUI{this, "ExplodeUI"};
    Child<Image> ccBLCharge{this, "BLCharge"}, ccCLCharge{this, "CLCharge"};
    Child<Text> ccBLLabel{this, "BLLabel"}, ccCLLabel{this, "CLLabel"};
    Child<SkeletonAnimation> ccBLAniBox{this, "BLAniBox"};

    Child<> ccGiftLayer{this, "GiftLayer"}, ccGift_cash{this, "Gift_cash"}, ccGift_diamond{this, "Gift_diamond"};
    Child<Image> ccGift_car{this, "Gift_car"}, ccGift_weapon{this, "Gift_weapon"};
    Child<Text> ccGotGiftLabel{this, "GotGiftLabel"};
    Child<CustomButton> ccGNextBtn{this, "GNextBtn"}, ccAdsBtn{this, "AdsBtn"}, ccNoThanksBtn{this, "NoThanksBtn"};
    Child<> ccAdsIcon{this, "AdsIcon"}, ccAdsTimesBG{this, "AdsTimesBG"};
    Child<Image> ccAdsCurrencyIcon{this, "AdsCurrencyIcon"};
    Child<Text> ccAdsIntroLabel{this, "AdsIntroLabel"}, ccAdsCountLabel{this, "AdsCountLabel"};
    Child<Text> ccAdsTimesLabel{this, "AdsTimesLabel"};

    Child<> ccDynamicTimesLayer{this, "DynamicTimesLayer"}, ccDTBg1{this, "DTBg1"}, ccDTArrow{this, "DTArrow"};
    Child<RectTransform> ccDTBg{this, "DTBg"};
};

}  // namespace popups
