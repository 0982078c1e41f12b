/*
 * Turns channels and advert networks into their names, and a name back into a channel, by using
 * the enumeration's number as an index into a table.
 */
#include "app/bridge/bridge_types.h"

#include "engine/scene/fields.h"

namespace app {
namespace {

// Must keep the order of Channel, with no gaps: "android_huawei" stands at 9, the number of its
// member. A member added to only one of the two shifts the names after it.
constexpr auto kChannelNames = engine::NameList(
    "none", "ios_appstore", "ios_inland", "ios_avidly", "ios_jrtt", "android_googleplay", "android_vigame",
    "android_avidly", "android_pure", "android_huawei", "android_jrtt", "android_vivo", "android_oppo",
    "android_xiaomi", "android_csj", "android_topon", "android_middleeast", "android_official", "android_quilbo");
constexpr auto kNetworkNames =
    engine::NameList("VEXA_HEYZAP_ADS", "VEXA_UPLTV_ADS", "VEXA_IRONSOURCE_ADS", "VEXA_BYTEDANCEUNION_ADS",
                     "VEXA_KXGAMING_ADS", "VEXA_GDTMOB_ADS", "VEXA_LIGHTGAME_ADS", "VEXA_APPLOVING_ADS");

}  // namespace

std::string_view ToString(Channel channel) {
    return kChannelNames.at(static_cast<size_t>(channel));
}

// The position found is the member's number. Case counts, and an unknown name gives no value,
// which differs from Channel::none.
std::optional<Channel> ParseChannel(std::string_view name) {
    const auto found = std::ranges::find(kChannelNames, name);
    if (found == kChannelNames.end()) return std::nullopt;
    return static_cast<Channel>(found - kChannelNames.begin());
}

std::string_view ToString(AdsType network) {
    return kNetworkNames.at(static_cast<size_t>(network));
}

}  // namespace app
