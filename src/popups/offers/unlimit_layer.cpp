/*
 * Offers a weapon's reward free while a stored count is below the limit, and for an advert after
 * that. UpdatePanel reads the count once and shows either the free button or the advert button.
 * All three ways out go through Leave, which reports the way, runs one callback and hides the
 * popup.
 */
#include "popups/offers/unlimit_layer.h"

#include "app/state/game_manager.h"
#include "app/state/rewarded_ad.h"
#include "core/text/string_template.h"
#include "core/ui/ui_atlas.h"
#include "engine/store/prefs_store.h"

namespace popups {
namespace {

// Stored counts of 0, 1 and 2 are free; at 3 the advert button takes over.
constexpr int kFreeGrants = 3;
constexpr std::string_view kFreeUseCountKey = "UnlimitWeaponFreeUseCount";

}  // namespace

UnlimitLayer& UnlimitLayer::Create(Node& parent, const WeaponTemplate& t, Callback<> rewardCb, Callback<> closeCb) {
    return Open("UI/Prefabs/GameScene/UnlimitLayer", parent, [&](UnlimitLayer& popup) {
        popup.mWeaponTemplate = &t;
        popup.RewardCallback = std::move(rewardCb);
        popup.CloseCallback = std::move(closeCb);
        popup.UpdatePanel();
    });
}

bool UnlimitLayer::CanFree() {
    return PrefsStore::GetInt(kFreeUseCountKey) < kFreeGrants;
}

// The count lives in the preferences, so it carries over from one popup to the next.
void UnlimitLayer::AddFreeUseCount() {
    PrefsStore::SetInt(kFreeUseCountKey, PrefsStore::GetInt(kFreeUseCountKey) + 1);
}

void UnlimitLayer::OnViewCreated() {
    OnExitClick(ccCloseBtn, [this] { OnCloseBtnClicked(); });
    OnClick(ccAdsBtn, [this] { OnAdsBtnClicked(); });
    OnExitClick(ccGotBtn, [this] { OnGotBtnClicked(); });
}

void UnlimitLayer::UpdatePanel() {
    EventPop();
    UIAtlas::ShowNative(ccWeaponIcon, UIAtlas::Icons, mWeaponTemplate->GiftIcon);

    const bool isFree = CanFree();
    ccIntroLabel->SetText(StringTemplate::Text(isFree ? "@UnlimitPop02" : "@UnlimitPop05"));
    ccGotBtn.GetNode().SetActive(isFree);
    ccAdsBtn.GetNode().SetActive(!isFree);
    // Tracking starts only when the advert button is on show.
    if (!isFree) ccAdsBtn->StartTrackState();
}

void UnlimitLayer::OnAdsBtnClicked() {
    const auto grant = [this] { Leave("ads", RewardCallback); };
    ShowRewardedAd(*this, eAdsTag::ad_reward_challengeUnlimit, {.rewarded = AsExit(grant)});
}

void UnlimitLayer::OnGotBtnClicked() {
    // Counted when the reward is taken, not when the popup opens, so closing it uses up no free
    // grant.
    AddFreeUseCount();
    Leave("free", RewardCallback);
}

void UnlimitLayer::Leave(std::string_view way, const Callback<>& continuation) {
    EventClose(way);
    continuation();
    Hide();
}

void UnlimitLayer::EventPop() const {
    GameManager::getInstance().Track("UEvent_UnlimitWeaponPop", {{"key", mWeaponTemplate->key}});
}

void UnlimitLayer::EventClose(std::string_view way) const {
    GameManager::getInstance().Track("UEvent_UnlimitWeaponClose", {{"key", mWeaponTemplate->key}, {"way", way}});
}

}  // namespace popups
