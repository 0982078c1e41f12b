#pragma once

#include <optional>

#include "engine/scene/node.h"

// Between the nodes below a canvas and the screen, whose pixels count from the bottom left.
namespace engine {

/// The point of the node's own space that lies at a pixel. Nothing when the node is scaled to 0 or has no canvas.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 pixel);
/// Raises an error when the node has no canvas.
Vec2 LocalToScreen(const Node& node, Vec2 local = {});

/// The upright box around the node's rectangle; a node without one gives a point, a node without a canvas nothing.
std::optional<Rect> ScreenRect(const Node& node);
/// Active, not scaled to 0, and not faded out by a group.
bool IsVisible(const Node& node);

/// The point of the plane z = 0 that `toScreen` takes to the pixel.
std::optional<Vec2> Unproject(const Mat4& toScreen, Vec2 pixel);
/// The upright box around a rectangle after `matrix`.
Rect BoxAround(const Rect& rect, const Mat4& matrix);
/// Of size zero where they do not meet.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace engine
