#include "vehicles/car/center_of_mass.h"

namespace vehicles {

void CenterOfMassRuntimeChanger::OnStart() {
    rigidBody = GetNode().GetInParents<RigidBody>();
    OnUpdate();
}

void CenterOfMassRuntimeChanger::OnUpdate() {
    if (!Target) return;
    // Far down the road the rounding in world positions would move it every frame.
    constexpr float kTolerance = 0.02f;
    const Node& body = rigidBody->GetNode();
    const Vec3 center = body.InverseTransformDirection(Target->Position() - body.Position());
    if (Distance(center, rigidBody->CenterOfMass()) > kTolerance) rigidBody->SetCenterOfMass(center);
}

}  // namespace vehicles
