/*
 * Works out where the wheel's hub sits along its suspension, and keeps the wheel on the world's
 * list while it is enabled.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/physics/detail/physics_world.h"

namespace engine {

Vec3 WheelCollider::HubPosition() const {
    const Node& node = GetNode();
    // Without ground, a dynamic body's wheel hangs at full travel; otherwise it takes its rest
    // length, 0.15 for a travel of 0.3 and a target of 0.5.
    float length = mBody && !mBody->IsKinematic() ? suspensionDistance : RestLength();
    if (mGround) {
        // Measured afresh against the ground's plane, since the node is drawn somewhere between two steps.
        const float slant = Dot(Vec3(node.WorldMatrix()[1]), mGround->normal);
        // Dividing by the slant turns height above the plane into length along the node's axis. At
        // 0.55 above level ground, a radius of 0.35 leaves 0.2. An axis not facing the ground
        // keeps the length from above.
        if (slant > 0) length = Dot(node.Position() - mGround->point, mGround->normal) / slant - radius;
    }
    return node.TransformPoint(-kUp * Clamp(length, 0.f, suspensionDistance));
}

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold) {
    mSubstepSpeed = speedThreshold;
    mStepsBelow = std::max(stepsBelowThreshold, 1);
    mStepsAbove = std::max(stepsAboveThreshold, 1);
}

void WheelCollider::Describe(Fields& fields) {
    fields("radius", radius);
    fields("suspensionDistance", suspensionDistance);
    fields("spring", spring);
    fields("damper", damper);
    fields("targetPosition", targetPosition);
    fields("forwardFriction", forwardFriction);
    fields("sidewaysDrag", sidewaysDrag);
    fields.Require(radius > 0, "the radius must be above 0");
}

void WheelCollider::OnEnable() {
    WatchNode();
    detail::World().wheels.push_back(this);
}

void WheelCollider::OnDisable() {
    std::erase(detail::World().wheels, this);
    mGround.reset();
}

}  // namespace engine
