/*
 * Runs the revive offer on two inputs, the buttons and a countdown in OnUpdate, which compete for
 * the popup's single exit. Create stores the callbacks before it starts the panel, and the three
 * ways out meet in ClosePanel, each with its own report and continuation. An advert stops the
 * countdown, and only an interrupted one starts it again.
 */
#include "popups/results/die_layer.h"

#include "app/boot/store_wording.h"
#include "app/state/game_time_manager.h"
#include "app/state/rewarded_ad.h"
#include "popups/results/user_data.h"

namespace popups {
namespace {

// Seconds of game time.
constexpr float kDeclineDelay = 2;
constexpr float kDeclineGrowSeconds = 0.5f;

}  // namespace

DieLayer& DieLayer::Create(Node& parent, bool csna, Callback<> rebornCb, Callback<> restartCb) {
    const NativeAdSlot nativeAd{csna};
    return Open(nativeAd.ViewPath("DieLayer"), parent, [&](DieLayer& popup) {
        popup.mNativeAd = nativeAd;
        popup.mRebornCallback = std::move(rebornCb);
        popup.mRestartCallback = std::move(restartCb);
        popup.UpdatePanel();
    });
}

void DieLayer::OnViewCreated() {
    ccLevelLabel->SetText(StringTemplate::Text("@4001", GameManager::getInstance().CurrentLevel));
    ccIntroLabel->SetText(StoreWording("@4006"));
    ccAdsBtnLabel->SetText(StoreWording("@4004"));
    ccAdsBtn->StartTrackState();
    OnClick(ccAdsBtn, [this] { OnRebornBtnClicked(); });
    OnExitClick(ccNoThanksBtn, [this] { OnRestartBtnClicked(); });
}

void DieLayer::UpdatePanel() {
    const float ScaleRatio = Get<UserData>()->DieLayer_GlobleLocalScale;
    ccNoThanksBtn.GetNode().SetLocalScale(0);
    // The button starts to grow at 2 s and is full at 2.5 s, which is halfway through the 5 s
    // countdown.
    tween::Scale(ccNoThanksBtn.GetNode(), ScaleRatio, kDeclineGrowSeconds).Ease(Ease::OutBack).Delay(kDeclineDelay);
    mNativeAd.ShowNativeAd(eAdsTag::native_continue);
}

void DieLayer::OnUpdate() {
    if (!mStartCountdown) return;
    CountdownTime -= Time::Delta();
    ccCountdownProg->SetFillAmount(CountdownTime / kCountdownSeconds);
    // The exit is asked for only when the time is up, because the first test cuts the condition
    // short. If a button has taken it already, running out of time does nothing.
    if (CountdownTime > 0 || !Gate().TakeExit()) return;

    ccAdsBtn.GetNode().SetActive(false);
    ccIntroLabel.GetNode().SetActive(false);
    ClosePanel("timeOut", mRestartCallback);
}

void DieLayer::PauseCountDown() {
    mStartCountdown = false;
    GameTimeManager::getInstance().PauseTimer();
}

void DieLayer::ResumeCountDown() {
    mStartCountdown = true;
    GameTimeManager::getInstance().ResumeTimer();
}

void DieLayer::OnRebornBtnClicked() {
    const auto revive = [this] {
        // Undoes the pause made before the advert. The countdown itself stays stopped, as
        // ClosePanel follows.
        GameTimeManager::getInstance().ResumeTimer();
        ++GameManager::getInstance().mRebornCount;
        ClosePanel("reborn", mRebornCallback);
    };
    ShowRewardedAd(*this, eAdsTag::ad_reward_game_continue,
                   {.beforeShow = [this] { PauseCountDown(); },
                    .rewarded = AsExit(revive),
                    .interrupted = [this] { ResumeCountDown(); }});
}

// `continuation` refers to a callback that the popup itself holds, so it runs before Hide.
void DieLayer::ClosePanel(std::string_view way, const Callback<>& continuation) {
    mStartCountdown = false;
    GameManager::getInstance().Track("UEvent_CloseDieLayer", {{"way", way}});
    mNativeAd.HideNativeAd();
    continuation();
    Hide();
}

}  // namespace popups
