/*
 * Converts between node space and screen pixels, and tests visibility. The node functions build
 * one matrix from the node through its canvas to the screen, then hand it to Unproject or
 * BoxAround, which also work on any matrix given to them.
 */
#include "engine/ui/screen_space.h"

#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kNoScale = 1e-6f;

std::optional<Mat4> NodeToScreen(const Node& node) {
    const Ref<Canvas> canvas = Canvas::Around(node);
    return canvas ? std::optional(canvas->WorldToScreen() * node.WorldMatrix()) : std::nullopt;
}

}  // namespace

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 pixel) {
    const auto toScreen = NodeToScreen(node);
    return toScreen ? Unproject(*toScreen, pixel) : std::nullopt;
}

Vec2 LocalToScreen(const Node& node, Vec2 local) {
    const auto toScreen = NodeToScreen(node);
    if (!toScreen) throw Error("\"{}\" is not on a canvas", node.Path());
    return TransformPoint(*toScreen, Vec3(local, 0));
}

std::optional<Rect> ScreenRect(const Node& node) {
    const auto toScreen = NodeToScreen(node);
    if (!toScreen) return std::nullopt;
    const Ref<RectTransform> frame = node.Get<RectTransform>();
    return BoxAround(frame ? frame->LocalRect() : Rect{}, *toScreen);
}

bool IsVisible(const Node& node) {
    // Absolute values let a mirrored node, with negative scale, count as visible.
    const Vec3 scale = glm::abs(node.WorldScale());
    if (!node.IsActiveInTree() || std::min(scale.x, scale.y) < kNoScale) return false;
    for (const Node* above = &node; above != nullptr; above = above->Parent().Get()) {
        const Ref<CanvasGroup> group = above->Get<CanvasGroup>();
        // One live group at zero alpha anywhere above hides the node, whatever the groups between
        // them say.
        if (group && group->IsLive() && group->alpha <= 0) return false;
    }
    return true;
}

std::optional<Vec2> Unproject(const Mat4& toScreen, Vec2 pixel) {
    const glm::mat2 axes(toScreen);
    // The determinant is an area scale, hence the squared limit.
    if (std::abs(glm::determinant(axes)) < kNoScale * kNoScale) return std::nullopt;
    // With scale 2 and offset (100, 50), pixel (120, 60) comes from (10, 5).
    return glm::inverse(axes) * (pixel - Vec2(toScreen[3]));
}

Rect BoxAround(const Rect& rect, const Mat4& matrix) {
    // Each side adds its own extent on both axes: a 40 by 20 rectangle turned by 90 degrees gives
    // a box of 20 by 40.
    const Vec2 size = glm::abs(Vec2(matrix[0]) * rect.size.x) + glm::abs(Vec2(matrix[1]) * rect.size.y);
    return {Vec2(TransformPoint(matrix, Vec3(rect.Center(), 0))) - size * 0.5f, size};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    // Spans 0 to 10 and 20 to 30 would give -10, which is raised to 0.
    return {min, glm::max(glm::min(a.Max(), b.Max()) - min, 0.f)};
}

}  // namespace engine
