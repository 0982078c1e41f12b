#pragma once

#include <string>
#include <vector>

#include "app/boot/game_application.h"
#include "app/bridge/vexa_application_android_imp.h"

namespace playtest {

using namespace app;

struct AnalyticsEvent {
    std::string name;
    EventParams params;
};

/// What a run tells the platform to do, and what it keeps of it. Shared by the whole run, so that it can be set and
/// read before the application exists.
struct PlatformScript {
    enum class Ads {
        Rewarded,
        Interrupted,  ///< the player leaves a rewarded advert early
        None,         ///< none is ever available
        Draw,         ///< the desktop's own even chance
        Fault,        ///< the native layer throws when a rewarded advert is shown, as a phone's may; no result comes
    };

    Ads ads = Ads::Rewarded;
    float adSeconds = 0;  ///< real time until an advert's result; with 0 it comes inside the call
    std::vector<AnalyticsEvent> events;
    bool canRate = false;          ///< the platform has a rating dialog, which the desktop has not
    bool asksForTracking = false;  ///< the platform asks for leave to track at the start
    int ratingsAsked = 0;
    int appSettingsOpened = 0;
};

/// The platform's dialogs, as the script says, over any bridge.
template <class Bridge>
class ScriptedDialogs : public Bridge {
public:
    using Script = PlatformScript;
    using Ads = Script::Ads;
    static Script& GetScript() { return Service<Script>(); }

    bool CanRateInGame() override { return GetScript().canRate; }
    bool NeedRequestAppTrackingTransparencyAuthorization(bool) override { return GetScript().asksForTracking; }
    void RateInGame() override { ++GetScript().ratingsAsked; }
    void GotoAppSettings() override { ++GetScript().appSettingsOpened; }
};

/// The real application object, with adverts that do as they are told, and a record of the analytics events.
class ScriptedApplication : public ScriptedDialogs<GameApplication> {
public:
    void ShowInterstitialAd(Callback<> completed = {}) override {
        Watch([=, this] { GameApplication::ShowInterstitialAd(completed); });
    }
    /// As on the phone, one result is awaited: an advert shown over another ends that one unpaid, and only the last
    /// one's result comes. One that fails to show is not kept.
    void ShowIncentivizedAd(Callback<bool> completed, float /*maxWaitingtimeForRewards*/ = 0) override {
        Cancel(kRewardResult);
        while (const Callback<bool> replaced = std::exchange(mRewardResult, {})) {
            replaced(false);
            Cancel(kRewardResult);
        }
        if (GetScript().ads == Ads::Fault) throw Error("the native layer failed to show a rewarded advert");
        mRewardResult = std::move(completed);
        const auto result = [this, earned = GetScript().ads != Ads::Interrupted] {
            std::exchange(mRewardResult, {})(earned);
        };
        if (GetScript().adSeconds > 0) return After(kRewardResult, GetScript().adSeconds, result, Clock::Real);
        result();
    }
    void AnalyticsCustom(std::string_view eventName, const EventParams& parameters = {}) override {
        GetScript().events.push_back({std::string(eventName), parameters});
    }

private:
    bool HasAdvert() override {
        return GetScript().ads == Ads::Draw ? GameApplication::HasAdvert() : GetScript().ads != Ads::None;
    }
    static constexpr std::string_view kRewardResult = "ScriptedRewardResult";

    void Watch(std::function<void()> closed) {
        if (GetScript().adSeconds > 0) return AfterReal(GetScript().adSeconds, std::move(closed));
        closed();
    }

    Callback<bool> mRewardResult;
};

/// The real application object over the phone's own bridge, which calls stand-ins for the phone's Java classes in a
/// real Java machine (playtest/driver/phone.h). Only the dialogs are scripted; adverts and analytics go to Java.
class PhoneApplication : public ScriptedDialogs<VexaApplicationAndroidOn<GameApplication>> {};

}  // namespace playtest
