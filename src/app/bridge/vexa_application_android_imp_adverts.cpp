// Adverts on a phone. A stored callback is taken out before it is called, so that a repeated message pays once.
#include <nlohmann/json.hpp>

#include "app/bridge/vexa_application_android_imp.h"

namespace app {
namespace {

constexpr std::string_view kRewardWait = "onShowIncentivizedAdCompleted";
constexpr std::string_view kConfigWait = "OnAvidlyAdConfigDelayCallback";
constexpr float kConfigDelay = 1;  // seconds; the network does not say when it is ready

}  // namespace

void VexaApplicationAndroidImp::ShowBanner(bool isTop, std::string_view tag) {
    if (AllowsUnaskedAds()) UBridge().Call("ShowBanner", {isTop, tag.empty() ? "Banner" : tag});
}

bool VexaApplicationAndroidImp::IsInterstitialAdAvailableForTag(std::string_view tag) {
    return AllowsUnaskedAds() && UBridge().CallBool("IsInterstitialAdAvailableForTag", {tag});
}

void VexaApplicationAndroidImp::ShowInterstitialAdForTag(std::string_view tag, Callback<> completed) {
    if (!IsInterstitialAdAvailableForTag(tag)) return completed();
    onDidHideAd.Remove(mInterstitialClosed);
    mInterstitialClosed = onDidHideAd.Add(*this, [this] { onInterstitialAdDidHideAd(); });
    _lastCompleteInterstitialAdCallback = std::move(completed);
    UBridge().Call("ShowInterstitialAdForTag", {tag});
}

void VexaApplicationAndroidImp::onInterstitialAdDidHideAd() {
    onDidHideAd.Remove(mInterstitialClosed);
    std::exchange(_lastCompleteInterstitialAdCallback, {})();
}

bool VexaApplicationAndroidImp::IsIncentivizedAdAvailableForTag(std::string_view tag) {
    return CanAdsByRemote && UBridge().CallBool("IsIncentivizedAdAvailableForTag", {tag});
}

void VexaApplicationAndroidImp::ShowIncentivizedAdForTag(std::string_view tag, Callback<bool> completed,
                                                         float maxWaitingtimeForRewards) {
    // Only one result is awaited. The game asks for one at a time; should anything ask over a pending one, that one
    // ends unpaid rather than never, and its callback may itself ask for another, which is replaced in turn.
    StopAwaitingReward();
    while (const Callback<bool> replaced = std::exchange(_lastCompleteIncentivizedADCallback, {})) {
        replaced(false);
        StopAwaitingReward();
    }
    _lastCompleteIncentivizedADCallback = std::move(completed);
    mDelayCompleted = maxWaitingtimeForRewards;
    // An advert that closes without ever showing must not inherit the reward of the one before.
    HasGettedADRewards = false;
    mRewardedClosed = onDidHideAd.Add(*this, [this] { onIncentivizedAdDidHideAd(); });
    mRewardEarned = onDidCompleteAdRewards.Add(*this, [this] { onIncentivizedAdDidCompleted(); });
    mRewardMissed = onDidCompleteAdRewardsFailed.Add(*this, [this] { onIncentivizedAdDidCompleted(); });
    try {
        UBridge().Call("ShowIncentivizedAdForTag", {tag});
    } catch (...) {
        // No close message comes for an advert that Java failed to show: the caller hears of it from the error alone.
        StopAwaitingReward();
        _lastCompleteIncentivizedADCallback = {};
        throw;
    }
}

void VexaApplicationAndroidImp::onIncentivizedAdDidHideAd() {
    if (mDelayCompleted <= 0) return onShowIncentivizedAdCompleted();
    After(kRewardWait, mDelayCompleted, [this] { onShowIncentivizedAdCompleted(); });
}

void VexaApplicationAndroidImp::onIncentivizedAdDidCompleted() {
    if (IsScheduled(kRewardWait)) return onShowIncentivizedAdCompleted();
    mDelayCompleted = 0;
}

void VexaApplicationAndroidImp::onShowIncentivizedAdCompleted() {
    StopAwaitingReward();
    std::exchange(_lastCompleteIncentivizedADCallback, {})(HasGettedADRewards);
}

void VexaApplicationAndroidImp::StopAwaitingReward() {
    onDidHideAd.Remove(mRewardedClosed);
    onDidCompleteAdRewards.Remove(mRewardEarned);
    onDidCompleteAdRewardsFailed.Remove(mRewardMissed);
    Cancel(kRewardWait);
}

void VexaApplicationAndroidImp::InitAvidlyAdConfigWithGameAccountId(std::string_view gameAccountId, bool completeTask,
                                                                    int isPaid, Callback<> callback) {
    if (channel() != Channel::android_avidly) return;
    AppActivity().Call("InitAvidlyAdConfigWithGameAccountId", {gameAccountId, completeTask, isPaid, "", "", -1});
    Cancel(kConfigWait);
    After(kConfigWait, kConfigDelay, std::move(callback));
}

std::map<std::string, std::string> VexaApplicationAndroidImp::GetAvidlyAdConfigWithPlacementID(
    std::string_view placementID) {
    if (channel() != Channel::android_avidly) return {};
    const std::string answer = AppActivity().CallString("GetAvidlyAdConfigWithPlacementID", {placementID});
    try {
        const Json members = ParseJson(answer, "the advert configuration");
        if (!members.is_object()) return {};
        std::map<std::string, std::string> config;
        for (const auto& [name, value] : members.items())
            config[name] = value.is_string() ? value.get<std::string>() : value.dump();
        return config;
    } catch (const Error&) {
        return {};
    }
}

}  // namespace app
