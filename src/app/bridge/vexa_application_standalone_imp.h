/*
 * Stands in for ads, sharing, login and notifications, with answers worked out in place.
 * Availability queries draw their result from HasAdvert, while banner, interstitial and native
 * adverts also obey AdsDisable. No state is kept between calls here, so showing or hiding
 * something does not alter what a later query returns.
 */
#pragma once

#include "app/bridge/vexa_application.h"

namespace app {

/// The bridge without a device. An advert is available on an even chance, ends inside the call and always pays; the
/// channel, the tag and the tracking permission come from the store; the rest is a log line, or nothing.
class VexaApplicationStandaloneImp : public VexaApplication {
public:
    void ManuallyInitializeAds(AdsType adsType) override;
    void ShowAdDebugger() override;

    // Default arguments come from the static type of the caller's expression, not from the
    // override that runs. The defaults in this class therefore have to match those of the base, or
    // the same call would differ by pointer type.
    void ShowBanner(bool isTop, std::string_view tag = {}) override;
    void HideBanner() override;
    // Follows AdsDisable alone: HideBanner does not turn this false, and ShowBanner is not needed
    // to make it true.
    bool IsBannerVisible() override { return !AdsDisable(); }
    // Stays 100 even while adverts are disabled, so the height alone does not tell whether a
    // banner takes up room.
    int GetBannerHeight() override { return kBannerHeight; }

    void ShowInterstitialAd(Callback<> completed = {}) override;
    void ShowInterstitialAdForTag(std::string_view tag, Callback<> completed = {}) override;
    bool IsInterstitialAdAvailable() override { return !AdsDisable() && HasAdvert(); }
    // The tag plays no part, and each query is a new draw: a yes here may be followed by a no for
    // the same tag.
    bool IsInterstitialAdAvailableForTag(std::string_view) override { return IsInterstitialAdAvailable(); }

    void ShowIncentivizedAd(Callback<bool> completed, float maxWaitingtimeForRewards = 0) override;
    void ShowIncentivizedAdForTag(std::string_view tag, Callback<bool> completed,
                                  float maxWaitingtimeForRewards = 0) override;
    // AdsDisable is not asked, so rewarded adverts can still be offered when the other kinds are
    // turned off.
    bool IsIncentivizedAdAvailable() override { return HasAdvert(); }
    bool IsIncentivizedAdAvailableForTag(std::string_view) override { return HasAdvert(); }

    bool IsNativeAdReady() override { return !AdsDisable() && HasAdvert(); }
    void ShowNativeAd(int = 0) override {}
    void HideNativeAd() override {}

    void InitAvidlyAdConfigWithGameAccountId(std::string_view gameAccountId, bool completeTask, int isPaid,
                                             Callback<> callback) override;
    std::map<std::string, std::string> GetAvidlyAdConfigWithPlacementID(std::string_view) override { return {}; }

    void AnalyticsCustom(std::string_view, const EventParams& = {}) override {}
    void AnalyticsCustomSingleParam(std::string_view, const EventValue&) override {}
    void AnalyticsCustomWithEventToken(std::string_view, std::string_view) override {}
    void GA_ProgressEvent(GAProgressionStatus, std::string_view, std::string_view, std::string_view) override {}
    void SetKeyValue2NativeCode(std::string_view key, std::string_view value) override;

    Channel channel() const override;
    std::string appTag() const override;
    std::string udid() const override;
    /// The window's own close button is the way out on a desktop.
    void QuitApp() override;
    void RateByUrl() override;
    void RateInGame() override;
    bool CanRateInGame() override { return false; }
    void SendEmail(std::string_view subject, std::string_view recipients, std::string_view emailBody) override;
    void WriteText2Pasteboard(std::string_view text) override;
    using VexaApplication::Share;
    // The using declaration above keeps the other Share overloads of the base visible; without it,
    // this override would hide them.
    void Share(std::string_view text, std::string_view imagePath) override;
    void TapticImpact(TapticImpactType) override {}

    void RegisterLocalNotification() override {}
    void AddLocalNotification(std::string_view, float) override {}
    void ClearAllLocalNotifications() override {}

    bool FacebookHasAuthorized() const override { return false; }
    std::string FacebookUserId() const override { return "none"; }
    // The callback runs before FacebookLogin returns, so the caller must have its own state ready
    // first. It gets false and the text "none", which is not empty; success has to be read from
    // the flag.
    void FacebookLogin(Callback<bool, const std::string&> callback) override { callback(false, FacebookUserId()); }
    void FacebookLogout() override {}

    void DealRealNameVerified(Callback<RealNameVerifiedResult> callback) override;
    void GetRealNameVerifiedInfo() override {}
    void RegisterAntiAddictionService() override {}
    bool appTrackingTransparencyEnable() const override;

protected:
    // Range leaves out its upper bound, so the draw is 0 or 1. A derived class can override this
    // to make every availability query predictable.
    virtual bool HasAdvert() { return Random::Range(0, 2) == 0; }

private:
    static constexpr int kBannerHeight = 100;  // pixels
};

}  // namespace app
