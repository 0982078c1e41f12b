#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/app.h"
#include "app/bridge/bridge_types.h"
#include "app/bridge/event_params.h"
#include "engine/base/json.h"

namespace engine {
class Texture;
}

namespace app {

/// The platform bridge: every service that the game takes from the device or from the native layer around it.
/// Reach the running one as `GameApplication::Instance()`.
class VexaApplication : public Component {
public:
    using Channel = app::Channel;
    using TapticImpactType = app::TapticImpactType;

    /// The native layer addresses its messages to the node of this name.
    static constexpr std::string_view kNodeName = "__vexaapplication__";

    // ---- Adverts. An empty tag is the platform's usual one. ----

    static constexpr float kUsualRewardWait = 2;  ///< seconds

    Event<> onBannerWasShowed, onBannerWasClicked, onADWasClicked;
    Event<> onDidShowAd, onDidHideAd, onDidCompleteAdRewards, onDidCompleteAdRewardsFailed;
    bool HasGettedADRewards = false;  ///< the advert on screen has earned its reward
    bool CanAdsByRemote = false;      ///< the remote switch "ads"

    /// No banners, interstitials or native adverts; rewarded ones stay.
    bool AdsDisable() const;
    virtual void ManuallyInitializeAds(AdsType adsType) = 0;
    virtual void ShowAdDebugger() = 0;

    virtual void ShowBanner(bool isTop, std::string_view tag = {}) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerVisible() = 0;
    virtual int GetBannerHeight() = 0;

    /// `completed` runs once: after the advert has closed, or at once when none can be shown.
    virtual void ShowInterstitialAd(Callback<> completed = {}) = 0;
    virtual void ShowInterstitialAdForTag(std::string_view tag, Callback<> completed = {}) = 0;
    virtual bool IsInterstitialAdAvailable() = 0;
    virtual bool IsInterstitialAdAvailableForTag(std::string_view tag) = 0;

    /// `completed` runs once, with whether the reward was earned. The reward's notice may come that many seconds
    /// after the advert has closed.
    virtual void ShowIncentivizedAd(Callback<bool> completed, float maxWaitingtimeForRewards = kUsualRewardWait) = 0;
    virtual void ShowIncentivizedAdForTag(std::string_view tag, Callback<bool> completed,
                                          float maxWaitingtimeForRewards = kUsualRewardWait) = 0;
    virtual bool IsIncentivizedAdAvailable() = 0;
    virtual bool IsIncentivizedAdAvailableForTag(std::string_view tag) = 0;

    virtual bool IsNativeAdReady() = 0;
    virtual void ShowNativeAd(int pixelY = 0) = 0;
    virtual void HideNativeAd() = 0;

    virtual void InitAvidlyAdConfigWithGameAccountId(std::string_view gameAccountId, bool completeTask, int isPaid,
                                                     Callback<> callback) = 0;
    virtual std::map<std::string, std::string> GetAvidlyAdConfigWithPlacementID(std::string_view placementID) = 0;

    // ---- Analytics. The game sends its events through `GameManager::Track`. ----

    virtual void AnalyticsCustom(std::string_view eventName, const EventParams& parameters = EventParams::None()) = 0;
    virtual void AnalyticsCustomSingleParam(std::string_view eventName, const EventValue& parameter) = 0;
    virtual void AnalyticsCustomWithEventToken(std::string_view eventName, std::string_view eventToken) = 0;
    virtual void GA_ProgressEvent(GAProgressionStatus progressionStatus, std::string_view progression01,
                                  std::string_view progression02, std::string_view progression03) = 0;
    /// For the engine's own record, which is its log; the native layer never hears of it.
    static void RecordEvent(std::string_view eventName, const EventParams& parameters = {});
    /// Tells the native layer a fact of the game.
    virtual void SetKeyValue2NativeCode(std::string_view key, std::string_view value) = 0;
    /// Seconds of play over all launches.
    float TotalOnlineTime() const;

    // ---- The device and the store that the game came from ----

    virtual Channel channel() const = 0;
    /// The distribution tag.
    virtual std::string appTag() const = 0;
    bool IsAppTagAnyOf(std::initializer_list<std::string_view> tags) const;
    virtual std::string udid() const = 0;
    virtual void QuitApp() = 0;
    virtual void GotoAppSettings() {}
    virtual void RateByUrl() = 0;
    virtual void RateInGame() = 0;
    virtual bool CanRateInGame() = 0;
    virtual void SendEmail(std::string_view subject, std::string_view recipients, std::string_view emailBody) = 0;
    virtual void WriteText2Pasteboard(std::string_view text) = 0;
    virtual void Share(std::string_view text, std::string_view imagePath) = 0;
    void Share(std::string_view imagePath) { Share({}, imagePath); }
    /// By way of a file in the data folder.
    void Share(std::string_view text, const Texture& image);
    void Share(const Texture& image) { Share({}, image); }

    /// Does nothing while haptics are switched off.
    virtual void TapticImpact(TapticImpactType type) = 0;
    bool IsTapticImpactOpened() const { return mIsTapticImpactOpened; }
    void SetTapticImpactOpened(bool opened);

    // ---- Reminders ----

    virtual void RegisterLocalNotification() = 0;
    virtual void AddLocalNotification(std::string_view notifiText, float waitSecond) = 0;
    virtual void ClearAllLocalNotifications() = 0;
    /// A week of reminders. Each text may hold alternatives, separated by "|||".
    void AddCommonLocalNotifications(std::string_view morrowMsg, std::string_view day357Msg,
                                     std::string_view day468Msg);
    static std::string getRandomString(std::string_view str);

    // ---- Accounts and permissions ----

    Event<bool, const std::string&> onFacebookLogin;  ///< success, user id
    Event<RealNameVerifiedResult> onRealNameVerified;
    Event<RealNameVerifiedModel> onRealNameVerifiedInfoGetted;
    Event<AntiAddictionResultModel> onAntiAddictionNotified;
    Event<> onRequestAppTrackingTransparencyAuthorization;

    // A platform with a social service overrides these five.
    virtual void Login() {}
    virtual bool leaderboardSupported() const { return false; }
    virtual void LoginLeaderboard() {}
    virtual void ReportScoreToLeaderboard(int64_t /*score*/, std::string_view /*boardId*/) {}
    virtual bool ShowLeaderboard() { return false; }

    virtual bool FacebookHasAuthorized() const = 0;
    virtual std::string FacebookUserId() const = 0;
    virtual void FacebookLogin(Callback<bool, const std::string&> callback) = 0;
    virtual void FacebookLogout() = 0;

    virtual void DealRealNameVerified(Callback<RealNameVerifiedResult> callback) = 0;
    virtual void GetRealNameVerifiedInfo() = 0;
    virtual void RegisterAntiAddictionService() = 0;

    virtual bool appTrackingTransparencyEnable() const { return true; }
    virtual bool NeedRequestAppTrackingTransparencyAuthorization(bool /*review*/) { return false; }
    virtual void RequestAppTrackingTransparencyAuthorization(const Callback<>& callback) { callback(); }

    // ---- Remote parameters ----

    Event<> onGetRemoteParamsCompleted;
    Event<> onGetRemoteParamsFailed;  ///< the transfer; it will be tried again
    Event<> onGetRemoteParamsError;   ///< the answer is no JSON object

    /// A lookup answers its default until the file has come, and for a value of another type.
    bool GetRemoteBool(std::string_view key, bool defaultValue) const;
    int GetRemoteInt(std::string_view key, int defaultValue) const;
    float GetRemoteFloat(std::string_view key, float defaultValue) const;
    std::string GetRemoteString(std::string_view key, std::string_view defaultValue) const;
    /// Null until it has come.
    std::shared_ptr<const Json> GetRemoteOriginalJsonData() const { return mRemoteJsonData; }
    /// Asks for the country, and then for the file.
    void LaunchRemoteParamsServices();
    void RequestRemoteParams();

protected:
    void OnCreate() override;
    bool OnMessage(std::string_view method, std::string_view argument) override;

private:
    bool OnNotice(std::string_view method, std::string_view argument);
    bool OnAnswer(std::string_view method, std::string_view argument);

    Routine FetchCountryCode();
    Routine FetchRemoteParams();
    void RetryRemoteParams(std::string_view fileName);
    void ReadRemoteParams(std::string_view answer);

    std::shared_ptr<const Json> mRemoteJsonData;
    std::string mRemoteParamsCountryCode;
    int mNextRequestRemoteParamsTime = 1;  // seconds
    bool mIsTapticImpactOpened = true;
};

}  // namespace app
