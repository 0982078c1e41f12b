#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "vehicles/vehicles.h"

namespace vehicles {

/// Keeps the centre of mass of the nearest rigid body on a marker node.
class CenterOfMassRuntimeChanger : public Component {
public:
    void Describe(Fields& fields) override { fields("Target", Target); }

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<RigidBody> rigidBody;
    Ref<Node> Target;
};

}  // namespace vehicles
