#pragma once

#include <memory>

#include "engine/physics/rigid_body.h"

class btTypedConstraint;

namespace engine {
namespace detail {
class PhysicsWorld;
}

/// A ball joint at its node's origin, between the node's rigid body and the nearest one above it. It takes hold when
/// its own body stops being kinematic, and its limits count from the pose of that moment.
class RagdollJoint : public Component {
public:
    RagdollJoint();
    ~RagdollJoint() override;

    void Describe(Fields& fields) override;

private:
    friend class detail::PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    void LinkWhenLoose();
    void Unlink();
    bool Holds(const RigidBody& body) const { return mLimb == &body || mAnchor == &body; }

    float mSwing = 70;  // degrees that the limb may lean, and turn about its own length
    float mTwist = 30;
    Ref<RigidBody> mLimb;
    Ref<RigidBody> mAnchor;
    std::unique_ptr<btTypedConstraint> mConstraint;
};

}  // namespace engine
