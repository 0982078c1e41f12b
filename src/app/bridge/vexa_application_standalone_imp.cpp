/*
 * Plays the bridge without a phone: most calls only write a log line, while adverts and the
 * real-name check succeed within the call itself. No native message is awaited, so a caller's
 * callback has already run when the method returns. The channel, tag, install id and tracking
 * answer come from PrefsStore, where a changed value alters what the game sees.
 */
#include "app/bridge/vexa_application_standalone_imp.h"

#include <random>

#include "engine/store/prefs_store.h"

namespace app {

void VexaApplicationStandaloneImp::ManuallyInitializeAds(AdsType adsType) {
    Log::Info("手动初始化广告: {0}", ToString(adsType));
}

void VexaApplicationStandaloneImp::ShowAdDebugger() {
    Log::Info("显示广告调试框!");
}

void VexaApplicationStandaloneImp::ShowBanner(bool /*isTop*/, std::string_view /*tag*/) {
    // Unlike the phone's bridge, this heeds only AdsDisable and not CanAdsByRemote.
    if (!AdsDisable()) Log::Info("ShowBanner");
}

void VexaApplicationStandaloneImp::HideBanner() {
    Log::Info("HideBanner");
}

void VexaApplicationStandaloneImp::ShowInterstitialAd(Callback<> completed) {
    // A caller with a callback always gets past this check, advert or not, so its flow goes on.
    if (!completed && !IsInterstitialAdAvailable()) return;
    completed();
    Log::Info("ShowInterstitialAd");
}

void VexaApplicationStandaloneImp::ShowInterstitialAdForTag(std::string_view tag, Callback<> completed) {
    if (!completed && !IsInterstitialAdAvailableForTag(tag)) return;
    completed();
    Log::Info("ShowInterstitialAd:{}", tag);
}

void VexaApplicationStandaloneImp::ShowIncentivizedAd(Callback<bool> completed, float /*maxWaitingtimeForRewards*/) {
    // The reward is granted at once, so the waiting time has no use here. The result goes straight
    // to the callback: HasGettedADRewards is not set and no advert event is raised, so code that
    // listens for those hears nothing from this call.
    completed(true);
    Log::Info("ShowIncentivizedAd");
}

void VexaApplicationStandaloneImp::ShowIncentivizedAdForTag(std::string_view /*tag*/, Callback<bool> completed,
                                                            float maxWaitingtimeForRewards) {
    // The tag is dropped, so every placement pays alike.
    ShowIncentivizedAd(std::move(completed), maxWaitingtimeForRewards);
}

void VexaApplicationStandaloneImp::InitAvidlyAdConfigWithGameAccountId(std::string_view gameAccountId,
                                                                       bool completeTask, int isPaid,
                                                                       Callback<> /*callback*/) {
    Log::Info("InitAvidlyAdConfigWithGameAccountId:  gameAccountId:{0}  completeTask:{1}  isPaid:{2} ", gameAccountId,
              completeTask ? "True" : "False", isPaid);
}

void VexaApplicationStandaloneImp::SetKeyValue2NativeCode(std::string_view key, std::string_view value) {
    Log::Info("向原生代码写入 Key:{0} Value:{1}", key, value);
}

Channel VexaApplicationStandaloneImp::channel() const {
    // The fallback is given twice for two cases: the first serves a store without a channel, the
    // second a stored name that ParseChannel does not know. Channel::none is therefore not the
    // fallback here, as it is on the phone. The store is read on each call, so a change takes
    // effect at once.
    return ParseChannel(PrefsStore::GetString("channel", "ios_appstore")).value_or(Channel::ios_appstore);
}

std::string VexaApplicationStandaloneImp::appTag() const {
    return PrefsStore::GetString("app_tag");
}

std::string VexaApplicationStandaloneImp::udid() const {
    // Drawn once an install, so that it says nothing about the machine. The game's seeded source would repeat it.
    constexpr std::string_view kKey = "install_id";
    if (PrefsStore::GetString(kKey).empty()) {
        std::random_device noise;
        // Each draw is padded to eight hex digits, 42 giving 0000002a, so four 32-bit draws make
        // an id of 32 characters whatever their values. It is stored before it is returned, and
        // later calls find it and skip the draw.
        PrefsStore::SetString(kKey, fmt::format("{:08x}{:08x}{:08x}{:08x}", noise(), noise(), noise(), noise()));
    }
    return PrefsStore::GetString(kKey);
}

void VexaApplicationStandaloneImp::QuitApp() {
    Log::Info("QuitApp");
}

void VexaApplicationStandaloneImp::RateByUrl() {
    Log::Info("RateByUrl");
}

void VexaApplicationStandaloneImp::RateInGame() {
    Log::Info("RateInGame");
}

void VexaApplicationStandaloneImp::SendEmail(std::string_view subject, std::string_view recipients,
                                             std::string_view emailBody) {
    Log::Info("SendEmail: subject:{0}  recipients:{1} emailBody:{2}", subject, recipients, emailBody);
}

void VexaApplicationStandaloneImp::WriteText2Pasteboard(std::string_view text) {
    Log::Info("WriteText2Pasteboard =>text:{0}", text);
}

void VexaApplicationStandaloneImp::Share(std::string_view text, std::string_view imagePath) {
    Log::Info("{0} -  {1}", text, imagePath);
}

void VexaApplicationStandaloneImp::DealRealNameVerified(Callback<RealNameVerifiedResult> callback) {
    // Answers before returning, so the caller must have its own state ready first. The
    // onRealNameVerified event is not raised, and the failure results never occur here.
    callback(RealNameVerifiedResult::SuccForAdult);
}

bool VexaApplicationStandaloneImp::appTrackingTransparencyEnable() const {
    // Read from the store on each call, so that both answers can be tried on a desktop.
    return PrefsStore::GetFlag("appTrackingTransparencyEnable");
}

}  // namespace app
