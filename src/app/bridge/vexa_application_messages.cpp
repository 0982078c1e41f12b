/*
 * Turns the native layer's messages, a method name with one text argument, into the bridge's
 * events. OnMessage tries OnNotice first and OnAnswer only for a name that OnNotice does not know.
 * Listeners run inside these calls, so state such as HasGettedADRewards is set before the event
 * that leads them to read it.
 */
#include "app/bridge/vexa_application.h"
#include "engine/audio/audio_player.h"

namespace app {
namespace {

std::vector<std::string> Parts(std::string_view argument, size_t count) {
    std::vector<std::string> parts = Split(argument, kBridgeSeparator);
    // Only too few parts are refused; extra ones are returned and ignored by the callers here.
    if (parts.size() < count) throw Error("it has fewer than {} parts", count);
    return parts;
}

}  // namespace

bool VexaApplication::OnMessage(std::string_view method, std::string_view argument) {
    try {
        return OnNotice(method, argument) || OnAnswer(method, argument);
    } catch (const Error& error) {
        Log::Warning("The native message {} is dropped: {}", method, error.what());
        // A dropped message still counts as known; false means that neither handler has the name.
        return true;
    }
}

bool VexaApplication::OnNotice(std::string_view method, std::string_view argument) {
    const auto is = [&](std::string_view name) {
        // The test itself logs, and only on a match, so each notice leaves one line.
        if (method == name) Log::Info("NAV-{}", name);
        return method == name;
    };
    if (is("callback_bannerWasShowed")) {
        onBannerWasShowed();
    } else if (is("callback_bannerWasClicked")) {
        onBannerWasClicked();
    } else if (is("callback_didCompleteAdWithTag")) {
        // Set before the event: the phone bridge's handler may pay out at once, and passes this
        // flag to the game.
        HasGettedADRewards = true;
        onDidCompleteAdRewards();
    } else if (is("callback_didFailToCompleteAdWithTag")) {
        HasGettedADRewards = false;
        onDidCompleteAdRewardsFailed();
    } else if (is("callback_didShowAdWithTag")) {
        // Showing clears the flag, so a reward counts only if its notice follows this one.
        HasGettedADRewards = false;
        AudioListener::SetVolume(0);
        onDidShowAd();
    } else if (is("callback_didHideAdWithTag")) {
        // The sound is back before listeners hear of the close, so whatever they start playing is
        // audible.
        AudioListener::SetVolume(1);
        onDidHideAd();
    } else if (is("callback_didClickAdWithTag")) {
        onADWasClicked();
    } else if (is("callback_completeFacebookLogin")) {
        onFacebookLogin(true, std::string(argument));
    } else if (is("callback_failedFacebookLogin")) {
        onFacebookLogin(false, "");
    } else {
        return false;
    }
    return true;
}

bool VexaApplication::OnAnswer(std::string_view method, std::string_view argument) {
    if (method == "callback_realNameVerified") {
        onRealNameVerified(static_cast<RealNameVerifiedResult>(ParseInt(argument)));
    } else if (method == "callback_realNameVerifiedInfoGetted") {
        // "1#%#0" reads as verified but not an adult; anything other than "1" counts as no.
        const std::vector<std::string> parts = Parts(argument, 2);
        onRealNameVerifiedInfoGetted({.isRealNameVerified = parts[0] == "1", .isAdult = parts[1] == "1"});
    } else if (method == "callback_antiAddictionNotified") {
        const std::vector<std::string> parts = Parts(argument, 3);
        // The message carries time, policy, limit type, while the fields are set in another order,
        // so the indexes run 0, 2, 1: "60#%#1#%#2" gives time 60, policy 1 and limit type 2.
        onAntiAddictionNotified({.remainingTime = ParseInt(parts[0]),
                                 .limitType = static_cast<AntiAddictionLimitType>(ParseInt(parts[2])),
                                 .antiAddictionPolicy = static_cast<AntiAddictionPolicy>(ParseInt(parts[1]))});
    } else if (method == "callback_request_att") {
        onRequestAppTrackingTransparencyAuthorization();
    } else {
        return false;
    }
    return true;
}

}  // namespace app
