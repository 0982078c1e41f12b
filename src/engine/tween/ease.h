#pragma once

#include "engine/scene/fields.h"

namespace engine {

/// How a motion spends its time. "In" starts gently, "Out" ends gently; Back and Elastic overshoot.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
constexpr auto EnumNames(Ease) {
    return NameList("Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad", "InCubic", "OutCubic",
                    "InOutCubic", "InBack", "OutBack", "InOutBack", "InElastic", "OutElastic", "InOutElastic",
                    "InBounce", "OutBounce", "InOutBounce");
}

/// The share of the way after the share `t` of the time: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float t);

}  // namespace engine
