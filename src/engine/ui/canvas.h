#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// The top of a tree of views. Its rectangle covers the screen. Inside another canvas it keeps its own rectangle and
/// only gives its subtree a place in the order.
class Canvas final : public Overlay {
public:
    /// The outermost canvas above a node or on it.
    static Ref<Canvas> Around(const Node& node);
    /// The live canvases, the lowest first.
    static std::vector<Ref<Canvas>> Sorted();
    /// Follows a change of the screen's size.
    static void FitAllToScreen();

    /// A higher one lies on top.
    int order = 0;
    /// For scenes that give the canvas a camera of its own. Nothing is drawn through it.
    Ref<Camera> camera;

    /// The rectangle is at least this large, and grows along the screen's longer side.
    void SetMinSize(Vec2 units);
    void FitToScreen();
    RectTransform& Frame() const { return RectTransform::Of(GetNode()); }

    /// Pixels to a canvas unit.
    float ScaleFactor() const;
    /// From world space to pixels.
    Mat4 WorldToScreen() const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    bool IsOutermost() const { return Around(GetNode()) == this; }

    Vec2 mMinSize{768, 1280};
};

/// Fades a subtree, or lets the finger through it.
class CanvasGroup final : public Component, public Fadable {
public:
    float alpha = 1;
    bool takesHits = true;

    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }

    void Describe(Fields& fields) override;
};

/// Clips the pictures and the hits of its children to its rectangle, or to the upright box around it when it is turned.
class Mask final : public Widget {};

}  // namespace engine
