#include "app/bridge/vexa_application_android_imp.h"

namespace app {

void VexaApplicationAndroidImp::OnCreate() {
    mJavaClassUBridge.emplace("com.mervox.UBridge");
    mJavaClassAppActivity.emplace("com.mervox.AppActivity");
    UBridge().AcceptMessages("SendMessage");
    VexaApplication::OnCreate();
}

void VexaApplicationAndroidImp::NotImplemented(std::string_view operation) {
    throw Error("{} is not implemented on Android", operation);
}

void VexaApplicationAndroidImp::AnalyticsCustom(std::string_view eventName, const EventParams& parameters) {
    std::vector<std::string> parts;
    for (const auto& [key, value] : parameters) parts.insert(parts.end(), {key, value.Text()});
    const std::string text = Join(parts, kBridgeSeparator);
    UBridge().Call("AnalyticsCustom", {eventName, parameters.IsNone() ? JavaValue(nullptr) : JavaValue(text)});
}

void VexaApplicationAndroidImp::AnalyticsCustomSingleParam(std::string_view eventName, const EventValue& parameter) {
    UBridge().Call("AnalyticsCustomSingleParam", {eventName, parameter.Text()});
}

void VexaApplicationAndroidImp::AnalyticsCustomWithEventToken(std::string_view eventName, std::string_view eventToken) {
    AnalyticsCustom(eventName);
    UBridge().Call("AnalyticsCustomWithEventToken", {eventName, eventToken});
}

void VexaApplicationAndroidImp::SetKeyValue2NativeCode(std::string_view key, std::string_view value) {
    UBridge().Call("SetKeyValue2NativeCode", {key, value});
}

Channel VexaApplicationAndroidImp::channel() const {
    if (mChannel == Channel::none)
        mChannel = ParseChannel(ToLower(UBridge().CallString("GetChannel"))).value_or(Channel::none);
    return mChannel;
}

void VexaApplicationAndroidImp::SendEmail(std::string_view subject, std::string_view recipients,
                                          std::string_view emailBody) {
    UBridge().Call("SendEmail", {subject, recipients, emailBody});
}

void VexaApplicationAndroidImp::TapticImpact(TapticImpactType type) {
    constexpr std::array kMethods{"TapticImpactLight", "TapticImpactMedium", "TapticImpactHeavy"};
    const auto strength = static_cast<size_t>(type);
    if (IsTapticImpactOpened() && strength < kMethods.size()) UBridge().Call(kMethods[strength]);
}

void VexaApplicationAndroidImp::AddLocalNotification(std::string_view notifiText, float waitSecond) {
    Log::Info("AddLocalNotification:{0}  wait:{1}s", notifiText, waitSecond);
}

void VexaApplicationAndroidImp::ReportScoreToLeaderboard(int64_t score, std::string_view boardId) {
    UBridge().Call("ReportScoreToLeaderboard", {score, boardId});
}

bool VexaApplicationAndroidImp::ShowLeaderboard() {
    UBridge().Call("ShowLeaderboard");
    return leaderboardSupported();
}

void VexaApplicationAndroidImp::DealRealNameVerified(Callback<RealNameVerifiedResult> callback) {
    _lastRealNameVerifiedCallback = std::move(callback);
    onRealNameVerified.Remove(mNameVerified);
    mNameVerified = onRealNameVerified.Add(*this, [this](auto result) { onRealNameVerifiedCallback(result); });
    UBridge().Call("DealRealNameVerified");
}

void VexaApplicationAndroidImp::onRealNameVerifiedCallback(RealNameVerifiedResult result) {
    onRealNameVerified.Remove(mNameVerified);
    std::exchange(_lastRealNameVerifiedCallback, {})(result);
}

}  // namespace app
