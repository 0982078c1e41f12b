/*
 * Runs one popup in two modes, set by which Create opened it. Each Create stores its callbacks and
 * then calls UpdatePanel, which reads the advert's worth and, for a shortfall, decides in CanGet
 * whether one advert covers it. That decision picks the texts and icons, and later what the advert
 * grants. Closing and watching then split by mode, and each way out reports an event.
 */
#include "popups/offers/diamond_ads_layer.h"

#include "app/state/game_manager.h"
#include "app/state/payout.h"
#include "app/state/rewarded_ad.h"
#include "core/text/string_template.h"
#include "core/ui/ui_atlas.h"

namespace popups {
namespace {

constexpr std::string_view kView = "UI/Prefabs/GameScene/DiamondAdsLayer";

// Seconds.
constexpr float kAirDropCloseDelay = 1;

}  // namespace

DiamondAdsLayer& DiamondAdsLayer::Create(Node& parent, const StoreTemplate& offer, int dvalue, Callback<> gotWeapon,
                                         Callback<> gotDiamond) {
    return Open(kView, parent, [&](DiamondAdsLayer& popup) {
        popup.mStoreTemplate = &offer;
        popup.DiamondDValue = dvalue;
        popup.GotWeaponCallback = std::move(gotWeapon);
        popup.GotDiamondCallback = std::move(gotDiamond);
        // Comes last, because it reads the template and the shortfall set above.
        popup.UpdatePanel();
    });
}

DiamondAdsLayer& DiamondAdsLayer::Create(Node& parent, Callback<> closed) {
    return Open(kView, parent, [&](DiamondAdsLayer& popup) {
        // The store template stays null and CanGet stays false in this mode, so code that runs for
        // the air drop must not touch the template.
        popup.mType = Type::AirDrop;
        popup.AirDropCloseCallback = std::move(closed);
        popup.UpdatePanel();
    });
}

void DiamondAdsLayer::OnViewCreated() {
    OnExitClick(ccCloseBtn, [this] { OnCloseBtnClicked(); });
    OnClick(ccAdsBtn, [this] { OnAdsBtnClicked(); });
}

void DiamondAdsLayer::UpdatePanel() {
    const bool isAirDrop = mType == Type::AirDrop;
    DiamondGetByAds = GlobalTemplate::Int(isAirDrop ? "AirDropDiamond" : "AdsPrice");
    if (isAirDrop) {
        ccIntroLabel.GetNode().SetActive(false);
        // The panel shrinks by the height of the hidden intro text, which would otherwise leave a
        // gap.
        ccNode->SetHeight(ccNode->Height() - ccIntroLabel->Frame().Height());
    } else {
        // Both numbers count diamonds. If an advert pays 30, a shortfall of -20 passes (-20 >=
        // -30) and so does exactly -30, while -40 fails and the advert pays diamonds instead.
        CanGet = DiamondDValue >= -DiamondGetByAds;
        DiamondPopEvent(mStoreTemplate->Weapon->key, DiamondDValue);
        ccIntroLabel->SetText(StringTemplate::Text(CanGet ? "@weaponsPop02" : "@GemsPop02"));
        if (CanGet) UIAtlas::ShowNative(ccWeaponIcon, UIAtlas::Icons, mStoreTemplate->Weapon->GiftIcon);
    }

    ccTitleLabel->SetText(StringTemplate::Text(isAirDrop ? "@30009" : "@GemsPop01"));
    // The weapon's picture and the diamond with its count exclude each other. The air drop shows
    // the diamond, as CanGet is false there.
    ccWeaponIcon.GetNode().SetActive(CanGet);
    ccDiamondIcon->SetActive(!CanGet);
    ccCountLabel.GetNode().SetActive(!CanGet);
    ccCountLabel->SetText(std::to_string(DiamondGetByAds));
    ccAdsBtnLabel->SetText(StringTemplate::Text(CanGet ? "@weaponsPop03" : "@GemsPop03"));
    ccAdsBtn->SetTrackTag(isAirDrop ? eAdsTag::ad_reward_diamond_airdrop : eAdsTag::ad_reward_diamond);
    ccAdsBtn->StartTrackState();
}

void DiamondAdsLayer::OnCloseBtnClicked() {
    if (mType == Type::AirDrop) {
        DiamondDropCloseEvent("close");
        return CloseType2();
    }
    DiamondCloseEvent(mStoreTemplate->Weapon->key, "close");
    Hide();
}

// The grants hold copies, not this popup; the steps that touch the popup or refresh the garage go
// in rewarded.
void DiamondAdsLayer::AdsClickType1() {
    RewardedAdSteps steps;
    if (CanGet) {
        steps.grant = GotWeaponCallback;
        steps.rewarded = [this] { Hide(); };
    } else {
        steps.grant = [diamonds = DiamondGetByAds] { GameManager::getInstance().AddDiamondCount(diamonds, "weakAds"); };
        steps.rewarded = GotDiamondCallback;
    }
    ShowRewardedAd(*this, eAdsTag::ad_reward_diamond, std::move(steps));
}

void DiamondAdsLayer::AdsClickType2() {
    // The amount is captured by value and the event is static, so paying does not need the popup.
    // Only the celebration below does.
    const auto pay = [diamonds = DiamondGetByAds] {
        DiamondDropCloseEvent("airDropAds");
        PayDiamonds(diamonds, "airDrop");
    };
    const auto celebrate = [this] {
        GameManager::getInstance().FlyDiamond(ccDiamondIcon, false);
        // The wait leaves the flying diamonds a second on screen before the popup goes.
        After(kAirDropCloseDelay, [this] { CloseType2(); });
    };
    ShowRewardedAd(*this, eAdsTag::ad_reward_diamond_airdrop, {.grant = pay, .rewarded = AsExit(celebrate)});
}

// Both ways out of the air drop end here, which is how the closing callback runs whether or not
// the advert was watched.
void DiamondAdsLayer::CloseType2() {
    AirDropCloseCallback();
    Hide();
}

void DiamondAdsLayer::DiamondPopEvent(std::string_view key, int dvalue) {
    GameManager::getInstance().Track("UEvent_WeakDiamondPop", {{"key", key}, {"dvalue", dvalue}});
}

void DiamondAdsLayer::DiamondCloseEvent(std::string_view key, std::string_view type) {
    GameManager::getInstance().Track("UEvent_WeakDiamondClose", {{"key", key}, {"type", type}});
}

void DiamondAdsLayer::DiamondDropCloseEvent(std::string_view type) {
    GameManager::getInstance().Track("UEvent_DiamondAirDropClose", {{"type", type}});
}

}  // namespace popups
