#include "core/util/km_helper.h"

#include <fmt/core.h>

#include <cmath>

namespace core {

std::string KMHelper::KM(int target) {
    constexpr int kThousand = 1000;
    constexpr int kMillion = 1'000'000;
    if (target < kThousand) return std::to_string(target);
    const bool millions = target >= kMillion;
    const double hundredths = std::round(target * 100.0 / (millions ? kMillion : kThousand));
    return fmt::format("{}{}", hundredths / 100, millions ? 'm' : 'k');
}

}  // namespace core
