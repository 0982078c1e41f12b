#pragma once

#include <functional>

#include "engine/ui/canvas.h"

namespace engine {

/// What a node inherits from the canvas, the groups and the masks above it.
struct CanvasPlace {
    const Mat4* worldToScreen = nullptr;
    Rect clip;  ///< pixels
    float alpha = 1;
    bool takesHits = true;

    Mat4 ToScreen(const Node& node) const { return *worldToScreen * node.WorldMatrix(); }
};

using CanvasVisitor = std::function<void(Component&, const CanvasPlace&)>;

/// Visits the live components on all canvases in the order they are drawn, except where a node is scaled to 0. Drawing,
/// the hit test and the checks share it, so they agree on what lies where. `visit` must not change the tree.
void WalkCanvases(const CanvasVisitor& visit);

}  // namespace engine
