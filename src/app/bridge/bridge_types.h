#pragma once

#include <optional>
#include <string_view>

// The numbers of these enumerations cross to the native layer.
namespace app {

/// Where the build is distributed.
enum class Channel {
    none,
    ios_appstore,
    ios_inland,
    ios_avidly,
    ios_jrtt,
    android_googleplay,
    android_vigame,
    android_avidly,
    android_pure,
    android_huawei,
    android_jrtt,
    android_vivo,
    android_oppo,
    android_xiaomi,
    android_csj,
    android_topon,
    android_middleeast,
    android_official,
    android_quilbo,
};
std::string_view ToString(Channel channel);
/// The member of exactly that name.
std::optional<Channel> ParseChannel(std::string_view name);

enum class TapticImpactType { Light, Medium, Heavy };

/// An advert network.
enum class AdsType {
    VEXA_HEYZAP_ADS,
    VEXA_UPLTV_ADS,
    VEXA_IRONSOURCE_ADS,
    VEXA_BYTEDANCEUNION_ADS,
    VEXA_KXGAMING_ADS,
    VEXA_GDTMOB_ADS,
    VEXA_LIGHTGAME_ADS,
    VEXA_APPLOVING_ADS,
};
std::string_view ToString(AdsType network);

enum class GAProgressionStatus { Start = 1, Complete, Fail };

enum class RealNameVerifiedResult {
    SuccForAdult = 1,
    SuccForMinorAdult = 2,
    AlreadyVerified = -1,
    FailCommon = -2,
    FailNet = -3,
    FailInvalidCardID = -4,
    FailInvalidLoginToken = -5,
    FailNotMatch = -6,
    FailUserCancle = -7,
    FailForNotLogin = -8,
};

struct RealNameVerifiedModel {
    bool isRealNameVerified = false;
    bool isAdult = false;
};

enum class AntiAddictionPolicy { Adult = 1, NotAdult, UserGuest, DeviceGuest };
enum class AntiAddictionLimitType {
    None,
    TimeUsed,
    InLimitDuration,
    GuestRecreate,
    GuestExperenceTimeUsed,
    PreReminder
};

struct AntiAddictionResultModel {
    int remainingTime = 0;
    AntiAddictionLimitType limitType = AntiAddictionLimitType::None;
    AntiAddictionPolicy antiAddictionPolicy = AntiAddictionPolicy::Adult;
};

/// Joins the values of one argument to or from the native layer. Nothing is escaped.
inline constexpr std::string_view kBridgeSeparator = "#%#";

}  // namespace app
