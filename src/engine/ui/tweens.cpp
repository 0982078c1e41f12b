/*
 * Each function builds a tween from a getter, a setter, an end value and a duration, so callers
 * pass no start value. The lambdas refer to the frame or image itself and must not run after it is
 * gone.
 */
#include "engine/ui/tweens.h"

namespace engine::tween {

Tween AnchoredMove(RectTransform& frame, Vec2 position, float seconds) {
    return To(
        frame, [&] { return frame.AnchoredPosition(); }, [&](Vec2 at) { frame.SetAnchoredPosition(at); }, position,
        seconds);
}

Tween AnchoredMoveX(RectTransform& frame, float x, float seconds) {
    return To(frame, [&] { return frame.AnchoredPosition().x; }, [&](float at) { frame.SetAnchoredX(at); }, x, seconds);
}

Tween SizeDelta(RectTransform& frame, Vec2 delta, float seconds) {
    return To(frame, [&] { return frame.SizeDelta(); }, [&](Vec2 now) { frame.SetSizeDelta(now); }, delta, seconds);
}

Tween FillAmount(Image& image, float amount, float seconds) {
    return To(image, [&] { return image.FillAmount(); }, [&](float now) { image.SetFillAmount(now); }, amount, seconds);
}

}  // namespace engine::tween
