/*
 * Ties a limb's rigid body to the nearest one above it with a Bullet cone-twist constraint.
 * Enabling finds both bodies and lists the joint with the world; `LinkWhenLoose` then makes or
 * drops the constraint as the bodies' state demands.
 */
#include "engine/physics/ragdoll_joint.h"

#include "engine/physics/detail/physics_world.h"

namespace engine {

using detail::Body;
using detail::World;

RagdollJoint::RagdollJoint() = default;
RagdollJoint::~RagdollJoint() = default;

void RagdollJoint::Describe(Fields& fields) {
    fields("swing", mSwing);
    fields("twist", mTwist);
}

void RagdollJoint::OnEnable() {
    const Ref<Node> parent = GetNode().Parent();
    mLimb = Get<RigidBody>();
    mAnchor = parent ? parent->GetInParents<RigidBody>() : nullptr;
    if (!mLimb || !mAnchor) throw Error("a joint needs a rigid body on its node and another above it");
    World().joints.push_back(this);
}

void RagdollJoint::OnDisable() {
    Unlink();
    std::erase(World().joints, this);
}

void RagdollJoint::LinkWhenLoose() {
    // Safe to repeat: a constraint that already exists is kept with its old frames, and one whose
    // conditions have lapsed is removed.
    if (!mLimb || !mAnchor || mLimb->IsKinematic() || !Body::Of(*mLimb).InWorld() || !Body::Of(*mAnchor).InWorld())
        return Unlink();
    if (mConstraint) return;

    // Bullet twists about the frame's x, so that points along the limb.
    btRigidBody &limb = Body::Of(*mLimb).bullet, &anchor = Body::Of(*mAnchor).bullet;
    const Vec3 pivot = GetNode().Position();
    const Vec3 along = detail::FromBullet(limb.getCenterOfMassPosition()) - pivot;
    // Both bodies get this same world frame in their own space, so swing and twist start at zero.
    const btTransform frame = detail::ToBullet(pivot, FromToRotation(kRight, along));
    auto joint = std::make_unique<btConeTwistConstraint>(anchor, limb, anchor.getWorldTransform().inverseTimes(frame),
                                                         limb.getWorldTransform().inverseTimes(frame));
    joint->setLimit(mSwing * kDegToRad, mSwing * kDegToRad, mTwist * kDegToRad);
    mConstraint = std::move(joint);
    // `true` turns off collisions between the two linked bodies.
    World().Bullet().addConstraint(mConstraint.get(), true);
}

void RagdollJoint::Unlink() {
    // Bullet's world holds a bare pointer, so the constraint must leave it before being destroyed.
    if (mConstraint) World().Bullet().removeConstraint(mConstraint.get());
    mConstraint.reset();
}

}  // namespace engine
