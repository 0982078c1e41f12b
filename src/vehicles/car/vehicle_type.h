#pragma once

#include <string_view>

/// The kinds of AI car, as the tables write them. The empty text is a plain car too.
namespace vehicles::vehicle_type {

inline constexpr std::string_view kPlain = "0";
inline constexpr std::string_view kDiamondCarrier = "1";  ///< its diamonds fly out when it dies
inline constexpr std::string_view kDiamondDropper = "2";  ///< sheds diamonds as it is damaged
inline constexpr std::string_view kPassengerCar = "3";    ///< sheds passengers as it is damaged

/// Destroying a bonus car wins the level.
constexpr bool IsBonus(std::string_view type) {
    return type == kDiamondDropper || type == kPassengerCar;
}

}  // namespace vehicles::vehicle_type
