#pragma once
// Adverts and the other calls whose answer comes later, on a phone. A stored callback is taken out before it is
// called, so that a repeated message pays once. Only a message that the native layer never sends still holds a flow.

#include "app/bridge/vexa_application_android_imp.h"

namespace app {

template <class Base>
void VexaApplicationAndroidOn<Base>::ShowInterstitialAdForTag(std::string_view tag, Callback<> completed) {
    if (!IsInterstitialAdAvailableForTag(tag)) return completed();
    onDidHideAd.Remove(mInterstitialClosed);
    mInterstitialClosed = onDidHideAd.Add(*this, [this] { onInterstitialAdDidHideAd(); });
    _lastCompleteInterstitialAdCallback = std::move(completed);
    // No close comes for an advert that Java failed to show: it completes now, and nothing waits for that close.
    if (!UBridge().Call("ShowInterstitialAdForTag", {tag})) onInterstitialAdDidHideAd();
}

template <class Base>
void VexaApplicationAndroidOn<Base>::onInterstitialAdDidHideAd() {
    onDidHideAd.Remove(mInterstitialClosed);
    std::exchange(_lastCompleteInterstitialAdCallback, {})();
}

template <class Base>
void VexaApplicationAndroidOn<Base>::ShowIncentivizedAdForTag(std::string_view tag, Callback<bool> completed,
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
        UBridge().CallOrRaise("ShowIncentivizedAdForTag", {tag});
    } catch (...) {
        // No close comes for an advert that Java failed to show. A result could say only that it was not earned, so
        // the caller hears of it from the error, and ends the request as one with no advert.
        StopAwaitingReward();
        _lastCompleteIncentivizedADCallback = {};
        throw;
    }
}

template <class Base>
void VexaApplicationAndroidOn<Base>::onIncentivizedAdDidHideAd() {
    if (mDelayCompleted <= 0) return onShowIncentivizedAdCompleted();
    After(kRewardWait, mDelayCompleted, [this] { onShowIncentivizedAdCompleted(); });
}

template <class Base>
void VexaApplicationAndroidOn<Base>::onIncentivizedAdDidCompleted() {
    if (IsScheduled(kRewardWait)) return onShowIncentivizedAdCompleted();
    mDelayCompleted = 0;
}

template <class Base>
void VexaApplicationAndroidOn<Base>::onShowIncentivizedAdCompleted() {
    StopAwaitingReward();
    std::exchange(_lastCompleteIncentivizedADCallback, {})(HasGettedADRewards);
}

template <class Base>
void VexaApplicationAndroidOn<Base>::StopAwaitingReward() {
    onDidHideAd.Remove(mRewardedClosed);
    onDidCompleteAdRewards.Remove(mRewardEarned);
    onDidCompleteAdRewardsFailed.Remove(mRewardMissed);
    Cancel(kRewardWait);
}

template <class Base>
void VexaApplicationAndroidOn<Base>::InitAvidlyAdConfigWithGameAccountId(std::string_view gameAccountId,
                                                                         bool completeTask, int isPaid,
                                                                         Callback<> callback) {
    if (channel() != Channel::android_avidly) return;
    // The callback only says that the configuration may be read by now; should Java have failed, it reads as empty.
    AppActivity().Call("InitAvidlyAdConfigWithGameAccountId", {gameAccountId, completeTask, isPaid, "", "", -1});
    Cancel(kConfigWait);
    After(kConfigWait, kConfigDelay, std::move(callback));
}

template <class Base>
void VexaApplicationAndroidOn<Base>::DealRealNameVerified(Callback<RealNameVerifiedResult> callback) {
    _lastRealNameVerifiedCallback = std::move(callback);
    onRealNameVerified.Remove(mNameVerified);
    mNameVerified = onRealNameVerified.Add(*this, [this](auto result) { onRealNameVerifiedCallback(result); });
    // No answer comes to a request that Java did not take: it fails now, as one that never reached the network.
    if (!mHearsJava || !UBridge().Call("DealRealNameVerified"))
        onRealNameVerifiedCallback(RealNameVerifiedResult::FailNet);
}

template <class Base>
void VexaApplicationAndroidOn<Base>::onRealNameVerifiedCallback(RealNameVerifiedResult result) {
    onRealNameVerified.Remove(mNameVerified);
    std::exchange(_lastRealNameVerifiedCallback, {})(result);
}

}  // namespace app
