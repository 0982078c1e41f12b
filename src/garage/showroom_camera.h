#pragma once

#include "engine/ui/canvas.h"
#include "garage/garage.h"

namespace garage {

/// Widens the camera on its node along with the canvas, so that on every screen the car keeps its size among the views.
class ShowroomCamera final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("canvas", mCanvas);
        fields("focalLength", mFocalLength);
    }

private:
    void OnLateUpdate() override {
        Get<Camera>()->fieldOfView = 2 * std::atan(mCanvas->Frame().Height() / 2 / mFocalLength) / kDegToRad;
    }

    Ref<Canvas> mCanvas;
    float mFocalLength = 1500;  // canvas units that a world unit covers, times its distance
};

}  // namespace garage
