#pragma once

#include "core/core.h"
#include "engine/ui/rect_transform.h"

namespace core {

/// Keeps a rectangle that stretches over the screen out of notches and rounded corners. It measures once.
class ScreenAdapter final : public Widget {
private:
    void OnCreate() override;
};

/// Sizes the canvas on its node, and that canvas's orthographic camera if it has one, so that at least this many units
/// are in view.
class CanvasScalerAdjust final : public Component {
public:
    float MinWidth = 768;
    float MinHeight = 1280;

    void ResetCamera();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { ResetCamera(); }
};

}  // namespace core
