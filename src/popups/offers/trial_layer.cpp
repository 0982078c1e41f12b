/*
 * Runs a weapon trial popup in two steps that share one view: the offer, with an advert button,
 * and the reminder, with a button to the garage. Create stores the step and UpdatePanel shows the
 * matching button. Every button then reports its event and passes its own callback to Leave, which
 * runs it and hides the popup.
 */
#include "popups/offers/trial_layer.h"

#include "app/state/game_manager.h"
#include "app/state/rewarded_ad.h"

namespace popups {
namespace {

constexpr float kReminderWait = 0.5f;  // seconds of real time

}  // namespace

TrialLayer& TrialLayer::Create(Node& parent, const StoreTemplate& t, int stepIndex, Callback<> tc, Callback<> gc,
                               Callback<> cc) {
    return Open("UI/Prefabs/GameScene/TrialLayer", parent, [&](TrialLayer& popup) {
        popup.mStoreTemplate = &t;
        popup.mStepIndex = stepIndex;
        popup.TrialCallback = std::move(tc);
        popup.GotCallback = std::move(gc);
        popup.CloseCallback = std::move(cc);
        popup.UpdatePanel();
    });
}

void TrialLayer::OnViewCreated() {
    OnExitClick(ccCloseBtn, [this] { OnCloseBtnClicked(); });
    OnClick(ccTrialBtn, [this] { OnTrialBtnClicked(); });
    OnExitClick(ccGotBtn, [this] { OnGotBtnClicked(); });
}

void TrialLayer::UpdatePanel() {
    // Any step other than kOffer is laid out as the reminder.
    const bool isOffer = mStepIndex == kOffer;
    mCard.Show(*mStoreTemplate);
    ccTrialTag->SetActive(isOffer);
    ccTrialBtn.GetNode().SetActive(isOffer);
    ccGotBtn.GetNode().SetActive(!isOffer);
    if (isOffer) ccTrialBtn->StartTrackState();
    EventOpen();
}

void TrialLayer::OnCloseBtnClicked() {
    EventClose("close");
    Leave(CloseCallback);
}

void TrialLayer::OnTrialBtnClicked() {
    const auto lend = [this] {
        EventClose("ads");
        Leave(TrialCallback);
    };
    ShowRewardedAd(*this, eAdsTag::ad_reward_game_trial, {.rewarded = AsExit(lend)});
}

void TrialLayer::OnGotBtnClicked() {
    // Set before the callback runs, so that the screen it opens can already read which weapon to
    // find.
    GameManager::getInstance().LocateStoreTemplate = mStoreTemplate;
    EventClose("gotoStore");
    Leave(GotCallback);
}

void TrialLayer::Leave(const Callback<>& continuation) {
    // The continuation is copied, because for the reminder this runs after Leave has returned. The
    // closing event is sent before the wait, not after it.
    const auto leave = [this, continuation] {
        continuation();
        Hide();
    };
    if (mStepIndex == kOffer) return leave();
    AfterReal(kReminderWait, leave);
}

void TrialLayer::EventOpen() const {
    const std::string& key = mStoreTemplate->Weapon->key;
    GameManager::getInstance().Track("UEvent_TrialWeaponOpen", {{"key", key}, {"step", StepName()}});
}

void TrialLayer::EventClose(std::string_view way) const {
    const std::string& key = mStoreTemplate->Weapon->key;
    GameManager::getInstance().Track("UEvent_TrialWeaponClose", {{"key", key}, {"step", StepName()}, {"way", way}});
}

}  // namespace popups
