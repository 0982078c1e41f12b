#include "engine/physics/detail/body.h"

#include "engine/physics/detail/physics_world.h"
#include "engine/time/time.h"

namespace engine::detail {
namespace {

constexpr float kStep = Time::kFixedStep;
constexpr float kTeleportSpeed = 100;  // a kinematic body that moves faster was put there, and flings nothing
constexpr float kSafeTravel = 0.05f;   // of its thickness in one step: anything slower is safe with the solver
constexpr float kCore = 0.4f;          // of its thickness: the centre never comes nearer than this to a fixed surface
constexpr float kWallOverlap = 0.03f;  // left for the solver to find
constexpr float kRestingSpeed = 0.8f;  // units a second, below which a body may fall asleep (Bullet's own figures)
constexpr float kRestingSpin = 1;      // radians a second

btVector3 FreeAxes(const RigidBody& body, Freeze x, Freeze y, Freeze z) {
    return btVector3(!body.IsFrozen(x), !body.IsFrozen(y), !body.IsFrozen(z));
}

}  // namespace

Body::Body(RigidBody& rigidBody) : owner(rigidBody), bullet(1, nullptr, &mCompound, btVector3(1, 1, 1)) {
    bullet.setUserPointer(this);
    bullet.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

void Body::AddSolid(Shape& shape) {
    mSolids.push_back(&shape);
    mNeedsRebuild = true;
}

void Body::RemoveSolid(Shape& shape) {
    std::erase(mSolids, &shape);
    mNeedsRebuild = true;
}

void Body::SolidMoved(bool reshaped) {
    mSolidsMoved = true;
    mNeedsRebuild |= reshaped;
}

Shape& Body::SolidAt(int index) const {
    return *mSolids[static_cast<size_t>(Clamp(index, 0, static_cast<int>(mSolids.size()) - 1))];
}

void Body::Rest() {
    bullet.setLinearVelocity({0, 0, 0});
    bullet.setAngularVelocity({0, 0, 0});
    mLastPosition = mPosition;
    mLastRotation = mRotation;
    mNeedsRebuild = true;
}

void Body::ApplyConstraints() {
    bullet.setLinearFactor(FreeAxes(owner, Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ));
    bullet.setAngularFactor(FreeAxes(owner, Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ));
    LimitVelocity();
    Wake();
}

void Body::Refresh() {
    // A figure's dormant limbs are many, and cost nothing.
    if (!IsDynamic() && mSolids.empty()) return LeaveWorld();
    FollowNode();
    if (std::exchange(mNeedsRebuild, false))
        Rebuild();
    else if (mSolidsMoved)
        PlaceSolids();
    mSolidsMoved = false;
}

void Body::LeaveWorld() {
    if (std::exchange(mInWorld, false)) World().Bullet().removeRigidBody(&bullet);
    mNeedsRebuild = true;
}

void Body::Rebuild() {
    if (mInWorld) World().Bullet().removeRigidBody(&bullet);
    while (mCompound.getNumChildShapes() > 0) mCompound.removeChildShapeByIndex(0);
    mHeld.clear();

    LayerMask layers = 0;
    mMeets = 0;
    mCenter = kZero;
    for (const Shape* shape : mSolids) {
        mHeld.push_back(shape->geometry);
        mCompound.addChildShape(SolidPose(*shape), &shape->geometry->Bullet());
        layers |= MaskOf(shape->layer);
        mMeets |= World().settings.Meets(shape->layer);
    }
    mCompound.recalculateLocalAabb();
    // A body whose colliders have all become triggers weighs as it did: without a shape to go by, a car's wreck would
    // turn as easily as a one-unit box, and rock on its wheels for ever.
    if (!mSolids.empty()) {
        mCompound.getAabb(btTransform::getIdentity(), mLow, mHigh);
        mSolids.front()->ApplyMaterial(bullet);
    }
    mCenter = chosenCenter.value_or(FromBullet(mLow + mHigh) / 2.f);
    PlaceSolids();
    PlaceBullet();

    // The inertia is that of a box around the solids. Slivers get more than their due, or joints would shake them.
    constexpr float kSlimmest = 0.3f;
    const Vec3 extent = FromBullet(mHigh - mLow);
    const Vec3 size = glm::max(extent, kSlimmest), square = size * size;
    const float mass = IsDynamic() ? owner.mMass : 0;
    bullet.setMassProps(mass, btVector3(square.y + square.z, square.x + square.z, square.x + square.y) * mass / 12);
    // At rest is when no point of it moves faster than the slowest speed that counts: a small body turns faster for
    // as little motion at its rim, and a limb rocking on the road would never be let sleep.
    bullet.setSleepingThresholds(kRestingSpeed, std::max(kRestingSpin, kRestingSpeed / (Length(extent) / 2)));
    bullet.setCollisionFlags(IsDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    bullet.updateInertiaTensor();
    Wake();
    mInWorld = owner.IsLive();
    if (mInWorld) World().Bullet().addRigidBody(&bullet, static_cast<int>(layers), static_cast<int>(mMeets));
}

btTransform Body::SolidPose(const Shape& shape) const {
    const Node& node = owner.GetNode();
    btTransform pose = ToBullet(node.Position(), node.Rotation()).inverseTimes(shape.pose);
    pose.getOrigin() -= ToBullet(mCenter);
    return pose;
}

void Body::PlaceSolids() {
    for (int i = 0; i < mCompound.getNumChildShapes(); ++i)
        mCompound.updateChildTransform(i, SolidPose(SolidAt(i)), false);
    mCompound.recalculateLocalAabb();
}

void Body::PlaceBullet() {
    bullet.setWorldTransform(ToBullet(mPosition + mRotation * mCenter, mRotation));
    bullet.updateInertiaTensor();
}

void Body::FollowNode() {
    if (!std::exchange(mNodeMoved, false)) return;
    const Node& node = owner.GetNode();
    const bool moved = node.Position() != mShownPosition, turned = node.Rotation() != mShownRotation;
    if (moved) mPosition = mShownPosition = node.Position();
    if (turned) mRotation = mLastRotation = mShownRotation = node.Rotation();
    if (moved && IsDynamic()) mLastPosition = mPosition;
    if (!moved && !turned) return;
    PlaceBullet();
    Wake();
}

void Body::Show(float share) {
    if (!IsDynamic() || !mInWorld) return;
    if (!owner.interpolate || !IsAwake()) share = 1;
    // A sleeping body still holds its place under a parent that physics moves.
    if (std::exchange(mShownShare, share) == share && !mNodeMoved) return;
    Node& node = owner.GetNode();
    if (share == 1)
        node.SetPositionAndRotation(mPosition, mRotation);
    else
        node.SetPositionAndRotation(Lerp(mLastPosition, mPosition, share), Slerp(mLastRotation, mRotation, share));
    mShownPosition = node.Position();
    mShownRotation = node.Rotation();
    mNodeMoved = false;
}

void Body::BeforeStep() {
    if (!mWheels.empty() && IsDynamic() && mPosition.y > World().settings.floor) Wake();
    if (mInWorld && !IsDynamic()) {
        const Vec3 velocity = Travel() / kStep;
        bullet.setLinearVelocity(ToBullet(Length(velocity) < kTeleportSpeed ? velocity : kZero));
    }
    mLastPosition = mPosition;
    mLastRotation = mRotation;
    if (IsAwake()) {
        bullet.setLinearVelocity(bullet.getLinearVelocity() * std::max(0.f, 1 - owner.drag * kStep));
        bullet.setAngularVelocity(bullet.getAngularVelocity() * std::max(0.f, 1 - owner.angularDrag * kStep));
        if (owner.useGravity)
            bullet.setLinearVelocity(bullet.getLinearVelocity() + ToBullet(World().settings.gravity) * kStep);
        if (!mWheels.empty()) DriveWheels();
        LimitVelocity();
    }
}

void Body::LimitVelocity() {
    bullet.setLinearVelocity(bullet.getLinearVelocity() * bullet.getLinearFactor());
    const btVector3 spin = bullet.getAngularVelocity() * bullet.getAngularFactor();
    bullet.setAngularVelocity(spin *
                              (RigidBody::kMaxAngularSpeed / std::max(spin.length(), RigidBody::kMaxAngularSpeed)));
}

void Body::AfterStep() {
    mWheels.clear();
    if (mInWorld && !IsDynamic()) bullet.forceActivationState(ISLAND_SLEEPING);  // until its node moves again
    if (!IsAwake()) return;
    StopAtThinWalls();
    mRotation = FromBullet(bullet.getWorldTransform().getRotation());
    mPosition = FromBullet(bullet.getWorldTransform().getOrigin()) - mRotation * mCenter;
    mShownShare = -1;
    if (mPosition.y < World().settings.floor) bullet.forceActivationState(ISLAND_SLEEPING);
}

// Bullet sweeps no compound shapes. So look along the path that the centre has just taken, and when the body has sunk
// into something fixed, or through it, put it back at the surface with its velocity, for the next step to bounce.
void Body::StopAtThinWalls() {
    btTransform& pose = bullet.getWorldTransform();
    const Vec3 from = mLastPosition + mLastRotation * mCenter;
    const Vec3 travel = FromBullet(pose.getOrigin()) - from;
    if (mSolids.empty()) return;
    const float thickness = SolidAt(0).geometry->Thickness();
    if (Length(travel) < thickness * kSafeTravel) return;
    btVector3 middle;
    float radius = 0;
    mCompound.getBoundingSphere(middle, radius);
    const auto hit = World().shapes.Raycast(from, travel, Length(travel) + radius, mMeets, CastTargets::FixedSolids);
    if (!hit) return;

    const btVector3 normal = ToBullet(hit->normal);
    float sunk = -kInfinity;
    for (int i = 0; i < mCompound.getNumChildShapes(); ++i) {
        if (!mCompound.getChildShape(i)->isConvex()) continue;
        const auto& solid = static_cast<const btConvexShape&>(*mCompound.getChildShape(i));
        const btTransform solidPose = pose * mCompound.getChildTransform(i);
        const btVector3 deepest = solidPose(solid.localGetSupportingVertex(-normal * solidPose.getBasis()));
        sunk = std::max(sunk, normal.dot(ToBullet(hit->point) - deepest));
    }
    // A body that stood at the surface already is held again only if its core goes in. What the ray hit may be
    // a post too slim to touch from there, and the body would hang in front of it for ever.
    const bool arriving = sunk + Dot(travel, hit->normal) < 0;
    const bool cored = Dot(from + travel - hit->point, hit->normal) < thickness * kCore;
    if (sunk > kWallOverlap && (arriving || cored)) pose.getOrigin() += normal * (sunk - kWallOverlap);
}

}  // namespace engine::detail
