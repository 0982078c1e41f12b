#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace engine {

/// A sprung wheel of the nearest rigid body above its node. The node is the top of the hub's travel, and the wheel
/// feels for the ground along the node's down: on the solid, unmoved colliders of the ground layers. It never slips,
/// so its rpm follows the ground. Lengths are in the node's space.
class WheelCollider : public Component {
public:
    float radius = 0.35f;
    float suspensionDistance = 0.3f;
    /// Newtons a unit, and a unit a second. The springs are preloaded: any stiffness rests at `targetPosition`.
    float spring = 35000;
    float damper = 2500;
    float targetPosition = 0.5f;  ///< of the travel: 0 hanging, 1 pressed in
    /// The most that motor or brake can push, in multiples of the weight on the wheel at rest.
    float forwardFriction = 4;
    /// Share of a sideways slide lost in a second. Low on purpose: cars steer by setting that slide.
    float sidewaysDrag = 1.5f;

    float motorTorque = 0;  ///< newton metres
    float brakeTorque = 0;
    float steerAngle = 0;  ///< degrees to the right

    /// Negative when rolling backward. In the air the wheel keeps turning.
    float Rpm() const { return mRpm; }
    bool IsGrounded() const { return mGround.has_value(); }
    /// As of the last step.
    const std::optional<CastHit>& GroundHit() const { return mGround; }
    /// In world space.
    Vec3 HubPosition() const;

    /// Works the wheel's forces out in that many sub-steps of each physics step: `stepsBelowThreshold` while its body
    /// moves slower than `speedThreshold` units a second, `stepsAboveThreshold` from there on. At first it is one step.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold);
    /// In a physics step that the body begins at that speed.
    int Substeps(float speed) const { return speed < mSubstepSpeed ? mStepsBelow : mStepsAbove; }

    void Describe(Fields& fields) override;

private:
    friend class detail::Body;

    void OnEnable() override;
    void OnDisable() override;
    void OnRearranged() override { mBody = nullptr; }

    float RestLength() const { return suspensionDistance * (1 - targetPosition); }

    Ref<RigidBody> mBody;
    std::optional<CastHit> mGround;
    float mRpm = 0;
    float mSubstepSpeed = 0;
    int mStepsBelow = 1, mStepsAbove = 1;
};

}  // namespace engine
