/*
 * Walks each canvas from its root down and hands every live component its place: matrix, clip,
 * alpha and whether it takes hits. The place is passed by value, so what a node changes reaches
 * its subtree but not its siblings. Parents come before children, and canvases follow
 * `Canvas::Sorted`.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/platform/screen.h"
#include "engine/ui/screen_space.h"

namespace engine {
namespace {

// These three have no subclasses, and comparing types is much cheaper than a dynamic cast.
template <class T>
const T* FindLive(const Node& node) {
    for (const auto& component : node.ComponentView())
        if (const Component& each = *component; each.IsLive() && typeid(each) == typeid(T))
            return static_cast<const T*>(&each);
    return nullptr;
}

void ApplyGroup(const Node& node, CanvasPlace& place) {
    if (const auto* group = FindLive<CanvasGroup>(node)) {
        place.alpha *= Clamp01(group->alpha);
        place.takesHits &= group->takesHits;
    }
}

void Walk(const Node& node, CanvasPlace place, const CanvasVisitor& visit) {
    // This skips the whole subtree, including nested nodes of normal scale.
    if (node.LocalScale().x == 0 || node.LocalScale().y == 0) return;
    ApplyGroup(node, place);
    for (const auto& component : node.ComponentView())
        if (component->IsLive()) visit(*component, place);

    // The mask narrows the clip after the node's own components were visited, so it affects only
    // the children.
    if (const auto* mask = FindLive<Mask>(node))
        place.clip = Intersection(place.clip, BoxAround(mask->Frame().LocalRect(), place.ToScreen(node)));
    // A nested canvas has its own turn in `WalkCanvases`; entering it here would visit it twice.
    for (const auto& child : node.ChildView())
        if (child->IsActive() && FindLive<Canvas>(*child) == nullptr) Walk(*child, place, visit);
}

}  // namespace

void WalkCanvases(const CanvasVisitor& visit) {
    for (const Ref<Canvas>& canvas : Canvas::Sorted()) {
        const Mat4 worldToScreen = canvas->WorldToScreen();
        CanvasPlace place{.worldToScreen = &worldToScreen, .clip = {{}, Screen::Size()}};
        // Groups above a nested canvas still fade it, but masks above it do not clip it.
        for (Ref<Node> above = canvas->GetNode().Parent(); above; above = above->Parent()) ApplyGroup(*above, place);
        Walk(canvas->GetNode(), place, visit);
    }
}

}  // namespace engine
