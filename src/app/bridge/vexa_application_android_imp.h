#pragma once

#include <array>
#include <type_traits>

#include "app/bridge/native_class.h"
#include "app/bridge/vexa_application.h"

namespace app {

namespace android {

/// The parameters as one text of alternating keys and values: level#%#3#%#AppTag#%#x.
std::string AnalyticsText(const EventParams& parameters);
/// An advert configuration that does not read is empty.
std::map<std::string, std::string> ReadAdConfig(std::string_view answer);
[[noreturn]] void NotImplemented(std::string_view operation);

}  // namespace android

/// The bridge on a phone: it calls the static methods of two Java classes, which answer later events with messages
/// (docs/android.md). It completes `Base`, a `VexaApplication`: the device build completes the bare bridge with it
/// (`VexaApplicationAndroidImp`), and the playtest driver completes the game's own application object, to play the
/// phone's bridge on a desktop. Every call into Java goes through a `NativeClass`, so that none raises: the game goes
/// on as on a phone without the service that failed.
template <class Base>
class VexaApplicationAndroidOn : public Base {
    static_assert(std::is_base_of_v<VexaApplication, Base>);

public:
    void ManuallyInitializeAds(AdsType) override {}
    void ShowAdDebugger() override { UBridge().Call("ShowAdDebugger"); }

    void ShowBanner(bool isTop, std::string_view tag = {}) override {
        if (AllowsUnaskedAds()) UBridge().Call("ShowBanner", {isTop, tag.empty() ? "Banner" : tag});
    }
    void HideBanner() override { UBridge().Call("HideBanner"); }
    bool IsBannerVisible() override { return false; }
    int GetBannerHeight() override { return 0; }

    void ShowInterstitialAd(Callback<> completed = {}) override {
        ShowInterstitialAdForTag(kInterstitialTag, std::move(completed));
    }
    void ShowInterstitialAdForTag(std::string_view tag, Callback<> completed = {}) override;
    bool IsInterstitialAdAvailable() override { return IsInterstitialAdAvailableForTag(kInterstitialTag); }
    bool IsInterstitialAdAvailableForTag(std::string_view tag) override {
        return mHearsJava && AllowsUnaskedAds() && UBridge().CallBool("IsInterstitialAdAvailableForTag", {tag});
    }

    void ShowIncentivizedAd(Callback<bool> completed,
                            float maxWaitingtimeForRewards = VexaApplication::kUsualRewardWait) override {
        ShowIncentivizedAdForTag(kIncentivizedTag, std::move(completed), maxWaitingtimeForRewards);
    }
    void ShowIncentivizedAdForTag(std::string_view tag, Callback<bool> completed,
                                  float maxWaitingtimeForRewards = VexaApplication::kUsualRewardWait) override;
    bool IsIncentivizedAdAvailable() override { return IsIncentivizedAdAvailableForTag(kIncentivizedTag); }
    bool IsIncentivizedAdAvailableForTag(std::string_view tag) override {
        return mHearsJava && CanAdsByRemote && UBridge().CallBool("IsIncentivizedAdAvailableForTag", {tag});
    }

    bool IsNativeAdReady() override { return AllowsUnaskedAds() && UBridge().CallBool("IsNativeAdReady"); }
    void ShowNativeAd(int pixelY = 0) override { UBridge().Call("ShowNativeAd", {pixelY}); }
    void HideNativeAd() override { UBridge().Call("HideNativeAd"); }

    void InitAvidlyAdConfigWithGameAccountId(std::string_view gameAccountId, bool completeTask, int isPaid,
                                             Callback<> callback) override;
    std::map<std::string, std::string> GetAvidlyAdConfigWithPlacementID(std::string_view placementID) override {
        if (channel() != Channel::android_avidly) return {};
        return android::ReadAdConfig(AppActivity().CallString("GetAvidlyAdConfigWithPlacementID", {placementID}));
    }

    void AnalyticsCustom(std::string_view eventName, const EventParams& parameters = EventParams::None()) override {
        const std::string text = android::AnalyticsText(parameters);
        UBridge().Call("AnalyticsCustom", {eventName, parameters.IsNone() ? JavaValue(nullptr) : JavaValue(text)});
    }
    void AnalyticsCustomSingleParam(std::string_view eventName, const EventValue& parameter) override {
        UBridge().Call("AnalyticsCustomSingleParam", {eventName, parameter.Text()});
    }
    void AnalyticsCustomWithEventToken(std::string_view eventName, std::string_view eventToken) override {
        AnalyticsCustom(eventName);
        UBridge().Call("AnalyticsCustomWithEventToken", {eventName, eventToken});
    }
    void GA_ProgressEvent(GAProgressionStatus, std::string_view, std::string_view, std::string_view) override {}
    void SetKeyValue2NativeCode(std::string_view key, std::string_view value) override {
        UBridge().Call("SetKeyValue2NativeCode", {key, value});
    }

    /// Asked again until Java names one, so a failed answer is not kept.
    Channel channel() const override {
        if (mChannel == Channel::none)
            mChannel = ParseChannel(ToLower(UBridge().CallString("GetChannel"))).value_or(Channel::none);
        return mChannel;
    }
    std::string appTag() const override { return UBridge().CallString("GetTag"); }
    std::string udid() const override { return UBridge().CallString("GetUDID"); }
    void QuitApp() override { UBridge().Call("QuitApp"); }
    void RateByUrl() override { UBridge().Call("RateByUrl"); }
    void RateInGame() override { Log::Info("未提供内评价"); }
    bool CanRateInGame() override { return false; }
    void SendEmail(std::string_view subject, std::string_view recipients, std::string_view emailBody) override {
        UBridge().Call("SendEmail", {subject, recipients, emailBody});
    }
    void WriteText2Pasteboard(std::string_view text) override { UBridge().Call("WritePasteboard", {text}); }
    using VexaApplication::Share;
    void Share(std::string_view /*text*/, std::string_view imagePath) override { UBridge().Call("Share", {imagePath}); }
    void TapticImpact(TapticImpactType type) override {
        constexpr std::array kMethods{"TapticImpactLight", "TapticImpactMedium", "TapticImpactHeavy"};
        const auto strength = static_cast<size_t>(type);
        if (this->IsTapticImpactOpened() && strength < kMethods.size()) UBridge().Call(kMethods[strength]);
    }

    void RegisterLocalNotification() override { Log::Info("RegisterLocalNotification"); }
    void AddLocalNotification(std::string_view notifiText, float waitSecond) override {
        Log::Info("AddLocalNotification:{0}  wait:{1}s", notifiText, waitSecond);
    }
    void ClearAllLocalNotifications() override { Log::Info("ClearAllLocalNotifications"); }

    void Login() override { UBridge().Call("Login"); }
    bool leaderboardSupported() const override { return UBridge().CallBool("IsLeaderboardSupported"); }
    void ReportScoreToLeaderboard(int64_t score, std::string_view boardId) override {
        UBridge().Call("ReportScoreToLeaderboard", {score, boardId});
    }
    bool ShowLeaderboard() override {
        UBridge().Call("ShowLeaderboard");
        return leaderboardSupported();
    }

    bool FacebookHasAuthorized() const override { android::NotImplemented("FacebookHasAuthorized"); }
    std::string FacebookUserId() const override { android::NotImplemented("FacebookUserId"); }
    void FacebookLogin(Callback<bool, const std::string&>) override { android::NotImplemented("FacebookLogin"); }
    void FacebookLogout() override { android::NotImplemented("FacebookLogout"); }

    void DealRealNameVerified(Callback<RealNameVerifiedResult> callback) override;
    void GetRealNameVerifiedInfo() override { UBridge().Call("GetRealNameVerifiedInfo"); }
    void RegisterAntiAddictionService() override { UBridge().Call("RegisterAntiAddictionService"); }

    // The phone allows tracking, as the bridge's own answer has it, though the desktop's below it in playtest reads
    // its store. The other tracking and settings calls no bridge overrides.
    bool appTrackingTransparencyEnable() const override { return VexaApplication::appTrackingTransparencyEnable(); }

protected:
    void OnCreate() override {
        mJavaClassUBridge.emplace("com.mervox.UBridge");
        mJavaClassAppActivity.emplace("com.mervox.AppActivity");
        mHearsJava = UBridge().AcceptMessages("SendMessage");
        Base::OnCreate();
    }

private:
    // No application object below it has a frame hook of its own.
    void OnUpdate() override { JavaClass::DeliverMessages(); }

    static constexpr std::string_view kInterstitialTag = "Interstitial", kIncentivizedTag = "Incentivized";
    static constexpr std::string_view kRewardWait = "onShowIncentivizedAdCompleted";
    static constexpr std::string_view kConfigWait = "OnAvidlyAdConfigDelayCallback";
    static constexpr float kConfigDelay = 1;  // seconds; the network does not say when it is ready

    using Base::After;
    using Base::CanAdsByRemote;
    using Base::Cancel;
    using Base::HasGettedADRewards;
    using Base::IsScheduled;
    using Base::onDidCompleteAdRewards;
    using Base::onDidCompleteAdRewardsFailed;
    using Base::onDidHideAd;
    using Base::onRealNameVerified;

    const NativeClass& UBridge() const { return mJavaClassUBridge.value(); }
    const NativeClass& AppActivity() const { return mJavaClassAppActivity.value(); }
    /// Banners, interstitials and native adverts.
    bool AllowsUnaskedAds() const { return !this->AdsDisable() && CanAdsByRemote; }

    void onInterstitialAdDidHideAd();
    void onIncentivizedAdDidHideAd();
    void onIncentivizedAdDidCompleted();
    void onShowIncentivizedAdCompleted();
    void StopAwaitingReward();
    void onRealNameVerifiedCallback(RealNameVerifiedResult result);

    std::optional<NativeClass> mJavaClassUBridge, mJavaClassAppActivity;
    /// Without the native layer's messages no advert would ever end, so none is available.
    bool mHearsJava = false;
    mutable Channel mChannel = Channel::none;

    Callback<> _lastCompleteInterstitialAdCallback;
    Callback<bool> _lastCompleteIncentivizedADCallback;
    float mDelayCompleted = 0;  // seconds after the close in which the reward's notice may still come
    Callback<RealNameVerifiedResult> _lastRealNameVerifiedCallback;
    HandlerId mInterstitialClosed{}, mRewardedClosed{}, mRewardEarned{}, mRewardMissed{}, mNameVerified{};
};

/// The bridge of the device build.
class VexaApplicationAndroidImp : public VexaApplicationAndroidOn<VexaApplication> {};
extern template class VexaApplicationAndroidOn<VexaApplication>;

}  // namespace app

#include "app/bridge/vexa_application_android_imp_adverts.h"
