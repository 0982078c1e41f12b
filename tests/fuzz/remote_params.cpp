// The remote parameter file, which may replace the advert rules whole, and the country service's answer before it.
// A file that is no JSON object must end in the error event with a logged error; any other comes to the game, whose
// lookups and advert rules take what they can and pass over the rest.
#include <nlohmann/json.hpp>

#include "app/boot/game_application.h"
#include "app/services/build_settings.h"
#include "app/state/game_manager.h"
#include "engine/net/web_transfer.h"
#include "fuzz_support.h"

namespace {

using namespace app;

constexpr std::string_view kCountryUrl = "http://country.invalid/";
constexpr std::string_view kConfigUrl = "http://config.invalid/";

/// What the game asks of the file once it has it.
void UseTheRules() {
    GameApplication& bridge = GameApplication::Instance();
    for (const char* key : {"ads", "game_run", "cheating", "challengeCost", "attGiftpackEnable", "ratingsGuide"}) {
        bridge.GetRemoteBool(key, true);
        bridge.GetRemoteInt(key, 1);
        bridge.GetRemoteFloat(key, 1);
        bridge.GetRemoteString(key, "");
    }
    GameManager& game = GameManager::getInstance();
    for (int tag = 0; tag <= static_cast<int>(core::eAdsTag::ad_reward_game_signin); ++tag) {
        const auto adsTag = static_cast<core::eAdsTag>(tag);
        game.GetCanRewardAds(adsTag, true);
        game.GetCanNativeAds(adsTag, false);
        game.CanShowNativeAd(adsTag);
    }
    game.GetDefaultBool("SplashAds");
    game.ShowBanner();
    game.ShowInterstitial(core::eAdsTag::inter_end, {});
    game.ShowInterstitial(core::eAdsTag::inter_die, {});
}

}  // namespace

// The country service's answer, a NUL, and the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Game& game = fuzz::Game::ForInput(1000);

    const std::string_view input = fuzz::Text(data, size);
    const size_t split = input.find('\0');
    const std::string country(split == input.npos ? "" : input.substr(0, split));
    const std::string file(split == input.npos ? input : input.substr(split + 1));
    BuildSettings::Get().countryUrl = kCountryUrl;
    BuildSettings::Get().configUrl = kConfigUrl;
    WebTransfer::sStandIn = [&](const WebRequest& request) -> std::optional<WebResponse> {
        if (request.url.starts_with(kCountryUrl)) return WebResponse{200, country};
        if (request.url.starts_with(kConfigUrl)) return WebResponse{200, file};
        return WebResponse{.error = "offline"};
    };

    GameApplication& bridge = GameApplication::Instance();
    int completed = 0, failed = 0;
    const auto onCompleted = bridge.onGetRemoteParamsCompleted.Add(bridge, [&] { ++completed; });
    const auto onError = bridge.onGetRemoteParamsError.Add(bridge, [&] { ++failed; });
    const engine::LogCapture errors(engine::LogLevel::Error);
    bridge.LaunchRemoteParamsServices();
    game.Frames(4);
    bridge.onGetRemoteParamsCompleted.Remove(onCompleted);
    bridge.onGetRemoteParamsError.Remove(onError);

    if (completed + failed != 1) fuzz::Broken("the file ends in exactly one of its two events", file);
    if (failed == 1 && !errors.Contains("the remote parameter file"))
        fuzz::Broken("a file that is no JSON object is named in a logged error", file);
    if (completed == 1 && !bridge.GetRemoteOriginalJsonData()) fuzz::Broken("a file that was read is kept", file);
    UseTheRules();
    WebTransfer::sStandIn = nullptr;
    return 0;
}
