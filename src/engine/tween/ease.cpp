#include "engine/tween/ease.h"

namespace engine {
namespace {

float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float InQuad(float t) {
    return t * t;
}

float InCubic(float t) {
    return t * t * t;
}

float InBack(float t) {
    constexpr float kPull = 1.70158f;  // overshoots by a tenth
    return t * t * ((kPull + 1) * t - kPull);
}

float InElastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// A dropped ball, backwards: each arc is twice as wide and four times as high as the one before.
float InBounce(float t) {
    const float time = t * 2.75f;  // in units of the last rise
    const float halfWidth = time > 1.75f ? 1 : time > 0.75f ? 0.5f : time > 0.25f ? 0.25f : 0.125f;
    const float fromTop = time - (3 * halfWidth - 0.25f);
    return halfWidth * halfWidth - fromTop * fromTop;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);

    // After Linear the eases come in threes: a curve, its mirror image, and the two joined.
    constexpr std::array kCurves{InSine, InQuad, InCubic, InBack, InElastic, InBounce};
    const int index = static_cast<int>(ease) - 1;
    const auto in = kCurves[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
