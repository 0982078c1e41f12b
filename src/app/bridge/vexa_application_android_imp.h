#pragma once

#include <optional>

#include "app/bridge/vexa_application.h"
#include "engine/platform/java.h"

namespace app {

/// The bridge on a phone: it calls the static methods of two Java classes, which answer later events with messages
/// (docs/android.md).
class VexaApplicationAndroidImp : public VexaApplication {
public:
    void ManuallyInitializeAds(AdsType) override {}
    void ShowAdDebugger() override { UBridge().Call("ShowAdDebugger"); }

    void ShowBanner(bool isTop, std::string_view tag = {}) override;
    void HideBanner() override { UBridge().Call("HideBanner"); }
    bool IsBannerVisible() override { return false; }
    int GetBannerHeight() override { return 0; }

    void ShowInterstitialAd(Callback<> completed = {}) override {
        ShowInterstitialAdForTag(kInterstitialTag, completed);
    }
    void ShowInterstitialAdForTag(std::string_view tag, Callback<> completed = {}) override;
    bool IsInterstitialAdAvailable() override { return IsInterstitialAdAvailableForTag(kInterstitialTag); }
    bool IsInterstitialAdAvailableForTag(std::string_view tag) override;

    void ShowIncentivizedAd(Callback<bool> completed, float maxWaitingtimeForRewards = kUsualRewardWait) override {
        ShowIncentivizedAdForTag(kIncentivizedTag, completed, maxWaitingtimeForRewards);
    }
    void ShowIncentivizedAdForTag(std::string_view tag, Callback<bool> completed,
                                  float maxWaitingtimeForRewards = kUsualRewardWait) override;
    bool IsIncentivizedAdAvailable() override { return IsIncentivizedAdAvailableForTag(kIncentivizedTag); }
    bool IsIncentivizedAdAvailableForTag(std::string_view tag) override;

    bool IsNativeAdReady() override { return AllowsUnaskedAds() && UBridge().CallBool("IsNativeAdReady"); }
    void ShowNativeAd(int pixelY = 0) override { UBridge().Call("ShowNativeAd", {pixelY}); }
    void HideNativeAd() override { UBridge().Call("HideNativeAd"); }

    void InitAvidlyAdConfigWithGameAccountId(std::string_view gameAccountId, bool completeTask, int isPaid,
                                             Callback<> callback) override;
    std::map<std::string, std::string> GetAvidlyAdConfigWithPlacementID(std::string_view placementID) override;

    void AnalyticsCustom(std::string_view eventName, const EventParams& parameters = EventParams::None()) override;
    void AnalyticsCustomSingleParam(std::string_view eventName, const EventValue& parameter) override;
    void AnalyticsCustomWithEventToken(std::string_view eventName, std::string_view eventToken) override;
    void GA_ProgressEvent(GAProgressionStatus, std::string_view, std::string_view, std::string_view) override {}
    void SetKeyValue2NativeCode(std::string_view key, std::string_view value) override;

    Channel channel() const override;
    std::string appTag() const override { return UBridge().CallString("GetTag"); }
    std::string udid() const override { return UBridge().CallString("GetUDID"); }
    void QuitApp() override { UBridge().Call("QuitApp"); }
    void RateByUrl() override { UBridge().Call("RateByUrl"); }
    void RateInGame() override { Log::Info("未提供内评价"); }
    bool CanRateInGame() override { return false; }
    void SendEmail(std::string_view subject, std::string_view recipients, std::string_view emailBody) override;
    void WriteText2Pasteboard(std::string_view text) override { UBridge().Call("WritePasteboard", {text}); }
    using VexaApplication::Share;
    void Share(std::string_view /*text*/, std::string_view imagePath) override { UBridge().Call("Share", {imagePath}); }
    void TapticImpact(TapticImpactType type) override;

    void RegisterLocalNotification() override { Log::Info("RegisterLocalNotification"); }
    void AddLocalNotification(std::string_view notifiText, float waitSecond) override;
    void ClearAllLocalNotifications() override { Log::Info("ClearAllLocalNotifications"); }

    void Login() override { UBridge().Call("Login"); }
    bool leaderboardSupported() const override { return UBridge().CallBool("IsLeaderboardSupported"); }
    void ReportScoreToLeaderboard(int64_t score, std::string_view boardId) override;
    bool ShowLeaderboard() override;

    bool FacebookHasAuthorized() const override { NotImplemented("FacebookHasAuthorized"); }
    std::string FacebookUserId() const override { NotImplemented("FacebookUserId"); }
    void FacebookLogin(Callback<bool, const std::string&>) override { NotImplemented("FacebookLogin"); }
    void FacebookLogout() override { NotImplemented("FacebookLogout"); }

    void DealRealNameVerified(Callback<RealNameVerifiedResult> callback) override;
    void GetRealNameVerifiedInfo() override { UBridge().Call("GetRealNameVerifiedInfo"); }
    void RegisterAntiAddictionService() override { UBridge().Call("RegisterAntiAddictionService"); }

protected:
    void OnCreate() override;

private:
    static constexpr std::string_view kInterstitialTag = "Interstitial", kIncentivizedTag = "Incentivized";

    void OnUpdate() override { JavaClass::DeliverMessages(); }

    const JavaClass& UBridge() const { return mJavaClassUBridge.value(); }
    const JavaClass& AppActivity() const { return mJavaClassAppActivity.value(); }
    [[noreturn]] static void NotImplemented(std::string_view operation);
    /// Banners, interstitials and native adverts.
    bool AllowsUnaskedAds() const { return !AdsDisable() && CanAdsByRemote; }

    void onInterstitialAdDidHideAd();
    void onIncentivizedAdDidHideAd();
    void onIncentivizedAdDidCompleted();
    void onShowIncentivizedAdCompleted();
    void StopAwaitingReward();
    void onRealNameVerifiedCallback(RealNameVerifiedResult result);

    std::optional<JavaClass> mJavaClassUBridge, mJavaClassAppActivity;
    mutable Channel mChannel = Channel::none;

    Callback<> _lastCompleteInterstitialAdCallback;
    Callback<bool> _lastCompleteIncentivizedADCallback;
    float mDelayCompleted = 0;  // seconds after the close in which the reward's notice may still come
    Callback<RealNameVerifiedResult> _lastRealNameVerifiedCallback;
    HandlerId mInterstitialClosed{}, mRewardedClosed{}, mRewardEarned{}, mRewardMissed{}, mNameVerified{};
};

}  // namespace app
