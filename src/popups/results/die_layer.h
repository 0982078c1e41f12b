#pragma once

#include "app/state/native_ad_slot.h"
#include "core/ui/popup_panel.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "popups/popups.h"

namespace popups {

/// Offers a wrecked player a revive for an advert, until a countdown on game time runs out.
class DieLayer final : public SinglePopup<DieLayer> {
public:
    /// `csna`: a native advert goes with it. Exactly one of the callbacks runs, once. Show it with `eNormalFade`.
    static DieLayer& Create(Node& parent, bool csna, Callback<> rebornCb, Callback<> restartCb);

private:
    static constexpr float kCountdownSeconds = 5;

    void OnViewCreated() override;
    void UpdatePanel();
    void OnUpdate() override;
    /// Both take the level's stopwatch with them.
    void PauseCountDown();
    void ResumeCountDown();

    void OnRebornBtnClicked();
    void OnRestartBtnClicked() { ClosePanel("restart", mRestartCallback); }
    void ClosePanel(std::string_view way, const Callback<>& continuation);

    NativeAdSlot mNativeAd;
    Callback<> mRebornCallback, mRestartCallback;
    bool mStartCountdown = true;
    float CountdownTime = kCountdownSeconds;

    Child<Text> ccLevelLabel{this, "LevelLabel"}, ccIntroLabel{this, "IntroLabel"}, ccAdsBtnLabel{this, "AdsBtnLabel"};
    Child<Image> ccCountdownProg{this, "CountdownProg"};
    Child<CustomButton> ccAdsBtn{this, "AdsBtn"}, ccNoThanksBtn{this, "NoThanksBtn"};
};

}  // namespace popups
