// The advert rules may come from a server, so nothing in them is taken for granted: an entry that does not read
// allows no advert.
#include <nlohmann/json.hpp>

#include "app/boot/game_application.h"
#include "app/services/ab_test_manager.h"
#include "app/state/game_manager.h"
#include "core/util/pemba_helper.h"
#include "core/util/vexa_utils.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"

namespace app {
namespace {

constexpr std::string_view kInterstitial = "ad_inter";
constexpr std::string_view kNativeCoolDownKey = "NativeAdsCD";

/// A number, or a text that holds one.
std::optional<double> AsNumber(const Json& value) {
    if (value.is_number()) return value.get<double>();
    return value.is_string() ? TryParseDouble(value.get<std::string>()) : std::nullopt;
}

std::optional<double> IntervalOf(const Json& entry) {
    return AsNumber(MemberOf(entry, "interval"));
}

std::string CoolDownKey(std::string_view adsName) {
    return fmt::format("{}_CD", adsName);
}

}  // namespace

void GameManager::RefreshAdsJson() {
    if (mAdsJson) return;
    mAdsJson = Resources::LoadJson("AdsControl/Ads");
    RefreshCloudParams();
}

void GameManager::RefreshRemoteParams() {
    const std::shared_ptr<const Json> remote = GameApplication::Instance().GetRemoteOriginalJsonData();
    if (!remote) return;
    mAdsJson = remote;
    RefreshCloudParams();
}

void GameManager::RefreshCloudParams() {
    if (const auto seconds = AsNumber(MemberOf(GetAdsInfo("GameController"), "AdsBtnShowTime")))
        GC_AdsBtnShowTime = static_cast<float>(*seconds);
}

const Json& GameManager::GetAdsInfo(std::string_view name) const {
    return MemberOf(*mAdsJson, name);
}

bool GameManager::GetDefaultBool(std::string_view key) const {
    return GetAdsInfo(key) == true;
}

bool GameManager::IsSwitchedOn(const Json& entry) const {
    const std::optional<int> openLevel = AsInt(MemberOf(entry, "open_level"));
    return AsInt(MemberOf(entry, "state")).value_or(0) != 0 && openLevel && CurrentLevel >= *openLevel;
}

std::string GameManager::NameWithABT(std::string_view name) const {
    const std::string variant = fmt::format("{}_{}", name, ABTestManager::Get());
    return mAdsJson->contains(variant) ? variant : std::string(name);
}

void GameManager::ShowBanner() {
    if (!IsSwitchedOn(GetAdsInfo("Banner"))) return;
    HideBanner();
    GameApplication::Instance().ShowBanner(false);
}

void GameManager::HideBanner() {
    GameApplication::Instance().HideBanner();
}

void GameManager::ShowInterstitial(eAdsTag adsTag, const Callback<>& callback) {
    // The game's flow goes on through the callback, so it runs once whatever happens: at the close, at once when no
    // advert shows, and at once when a bridge call on the way fails. It is taken out before it runs, so nothing can
    // run it twice.
    const auto pending = std::make_shared<Callback<>>(callback);
    const auto goOn = [pending] { std::exchange(*pending, {})(); };
    bool shown = false;
    const bool held = Guard("the interstitial", [&] {
        if (!GetCanInterstitialAds(adsTag, GetInterstitialAdsNameWithABT(), kInterstitial)) return;
        TrackAdShow(adsTag);
        GameApplication& bridge = GameApplication::Instance();
        if (!bridge.IsInterstitialAdAvailable()) return SendInterstitialAdsFail(adsTag);
        SendInterstitialAdsSuccess(adsTag);
        shown = true;
        bridge.ShowInterstitialAd({*this, [goOn] {
                                       SetInterstitialAdsNextCD(kInterstitial);
                                       goOn();
                                   }});
    });
    if (!held || !shown) goOn();
}

bool GameManager::GetCanInterstitialAds(eAdsTag adsTag, std::string_view nameWithABT,
                                        std::string_view defaultName) const {
    const Json& entry = GetAdsInfo(nameWithABT);
    const std::optional<double> interval = IntervalOf(entry);
    if (interval && !PembaHelper::GetTimeIsOut(CoolDownKey(defaultName), *interval)) {
        SendInterstitialAdsCd(adsTag);
        return false;
    }
    const bool allowed = interval && IsSwitchedOn(entry) && !GameApplication::Instance().AdsDisable();
    if (!allowed) SendInterstitialAdsFail(adsTag);
    return allowed;
}

void GameManager::SetInterstitialAdsNextCD(std::string_view adsName) {
    PembaHelper::SetNowTime(CoolDownKey(adsName));
}

bool GameManager::CanShowNativeAd(eAdsTag /*adsTag*/) const {
    return GetCanNativeAds(eAdsTag::none, false) && GameApplication::Instance().IsNativeAdReady();
}

bool GameManager::GetCanNativeAds(eAdsTag /*adsTag*/, bool defaultAuthority) const {
    const std::string name = GetNativeAdsNameWithABT();
    if (!mAdsJson->contains(name)) return defaultAuthority;
    const Json& entry = GetAdsInfo(name);
    const std::optional<double> interval = IntervalOf(entry);
    return IsSwitchedOn(entry) && interval && PembaHelper::GetTimeIsOut(kNativeCoolDownKey, *interval);
}

void GameManager::ShowNativeAd(eAdsTag /*adsTag*/, float posY) {
    GameApplication::Instance().ShowNativeAd(ToInt(VexaUtils::RootCanvas()->ScaleFactor() * posY));
}

void GameManager::HideNativeAd() {
    PembaHelper::SetNowTime(kNativeCoolDownKey);
    GameApplication::Instance().HideNativeAd();
}

bool GameManager::GetCanRewardAds(eAdsTag adsTag, bool defaultAuthority) const {
    const std::string name(NameOf(adsTag));
    // The rules, local or remote, need not speak of every placement: one left out is the caller's to decide.
    if (!mAdsJson->contains(name)) return defaultAuthority;
    const Json& entry = GetAdsInfo(name);
    const std::optional<int> state = AsInt(MemberOf(entry, "state"));
    if (!state || (*state != 0 && !AsInt(MemberOf(entry, "open_level")))) {
        Log::Warning("The advert rule \"{}\" does not read, so it allows no advert", name);
        return false;
    }
    return IsSwitchedOn(entry);
}

}  // namespace app
