#pragma once

#include "engine/physics/detail/shape.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace engine::detail {

/// The simulated side of a `RigidBody`. Bullet's body sits at the centre of mass, turned as the node is.
class Body {
public:
    explicit Body(RigidBody& rigidBody);

    static Body& Of(const RigidBody& rigidBody) { return *rigidBody.mBody; }
    bool IsDynamic() const { return !owner.mKinematic; }
    bool IsAwake() const { return mInWorld && IsDynamic() && bullet.isActive(); }
    bool HasWheels() const { return !mWheels.empty(); }  ///< known only during a step
    bool InWorld() const { return mInWorld; }
    void Wake() { bullet.activate(true); }

    // ---- Its make-up ----

    void AddSolid(Shape& shape);
    void RemoveSolid(Shape& shape);
    void SolidMoved(bool reshaped);
    /// The solid that one of Bullet's contact points names.
    Shape& SolidAt(int index) const;
    /// The mass or its centre changed.
    void MarkForRebuild() { mNeedsRebuild = true; }
    /// Stops it where it is, and has it rebuilt as the kind that it now is.
    void Rest();
    void ApplyConstraints();
    /// Works in every change to the node and the colliders.
    void Refresh();
    void LeaveWorld();

    // ---- Its pose ----

    void MarkNodeMoved() { mNodeMoved = true; }
    /// Teleports to wherever other code has put the node.
    void FollowNode();
    Vec3 Position() const { return mPosition; }
    Vec3 CenterOfMass() const { return mCenter; }
    /// How far the last step moved it.
    Vec3 Travel() const { return mPosition - mLastPosition; }
    /// Puts the node `share` of the way through the last step.
    void Show(float share);

    // ---- A step ----

    /// Makes the wheel part of the coming step of its body.
    static void Enlist(WheelCollider& wheel);
    void BeforeStep();
    void LimitVelocity();
    void AfterStep();

    RigidBody& owner;
    std::optional<Vec3> chosenCenter;
    int depth = 0;  ///< of the node in the tree

private:
    struct WheelContact;
    struct Motion;

    void Rebuild();
    void PlaceSolids();
    btTransform SolidPose(const Shape& shape) const;
    void PlaceBullet();
    void StopAtThinWalls();

    std::optional<WheelContact> FindGround(WheelCollider& wheel) const;
    void DriveWheels();
    void PushWithWheels(std::span<WheelContact> contacts);
    bool PlanSubsteps(std::span<WheelContact> contacts, Motion& motion) const;
    static std::pair<int, int> NextMoment(std::span<const WheelContact> contacts);
    static void FollowWheels(std::span<WheelContact> contacts, const Motion& motion, const btVector3& pulled,
                             float span);
    void MoveAlongSubsteps(std::span<WheelContact> contacts, const btVector3& shift, const btVector3& twist);
    static void PushWithWheel(const WheelContact& contact, Motion& motion);
    void CatchOnBumpStops(std::span<WheelContact> contacts);

    std::vector<Shape*> mSolids;
    std::vector<std::shared_ptr<const Geometry>> mHeld;  // what the compound points into
    std::vector<WheelCollider*> mWheels;
    btCompoundShape mCompound{false};
    LayerMask mMeets = 0;
    btVector3 mLow{-0.5f, -0.5f, -0.5f}, mHigh{0.5f, 0.5f, 0.5f};  // the solids' bounds when last it had any
    Vec3 mCenter;
    Vec3 mPosition, mLastPosition, mShownPosition;
    Quat mRotation, mLastRotation, mShownRotation;
    float mShownShare = 1;
    bool mNodeMoved = true;
    bool mNeedsRebuild = true;
    bool mSolidsMoved = false;
    bool mInWorld = false;

public:
    btRigidBody bullet;
};

}  // namespace engine::detail
