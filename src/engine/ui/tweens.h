#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

// Tweens of rectangles and images, each its own target. `tween::Fade` and `tween::Tint` take groups and graphics.
namespace engine::tween {

Tween AnchoredMove(RectTransform& frame, Vec2 position, float seconds);
Tween AnchoredMoveX(RectTransform& frame, float x, float seconds);
Tween SizeDelta(RectTransform& frame, Vec2 delta, float seconds);
Tween FillAmount(Image& image, float amount, float seconds);

}  // namespace engine::tween
