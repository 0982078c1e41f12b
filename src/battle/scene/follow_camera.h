#pragma once

#include "battle/battle.h"
#include "engine/render/camera.h"

namespace battle {

/// The camera rig. It keeps the offset from its target that it had from the origin, exactly and without lag, and makes
/// scenery on the layer "CameraIgnore" see-through, for good, when it hides the target.
class FollowCamera final : public Component {
public:
    /// The share of the target's x that the rig leaves out, so that the car is seen to move across the screen.
    float horizontalFactor = 0.1f;
    /// None leaves the rig where it is.
    Ref<Node> Target;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void FitScreen() const;
    void FadeOccluder() const;

    Vec3 mInitialOffset;
    float mFieldOfView = 0;  // as authored
    Child<Camera> CameraTransform{this, "MainCamera"};
};

}  // namespace battle
