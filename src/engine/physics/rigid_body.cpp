/*
 * Turns changes of mass, velocity, force and constraints into changes of the Bullet body behind
 * `mBody`. Pushes end in the two velocity setters, which ignore kinematic bodies and wake the
 * others. A new mass or centre is only marked, and code that depends on the result goes through
 * `UpToDate` first.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/detail/physics_world.h"
#include "engine/time/time.h"

namespace engine {

using detail::FromBullet;
using detail::ToBullet;
using detail::World;

namespace {

// Mass is a divisor in `AddForce`, so `SetMass` raises 0 or a negative value to this.
constexpr float kLightest = 1e-4f;

bool DependsOnMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

Vec3 OverOneStep(Vec3 push, ForceMode mode) {
    // The first two modes act over time and are scaled by the step's length; the other two are
    // already a whole change.
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? push * Time::kFixedStep : push;
}

/// With the inertia and the centre of mass that it will have in the next step.
detail::Body& UpToDate(detail::Body& body) {
    // Pending collider changes are worked in first, since the body's refresh depends on them.
    World().shapes.Refresh();
    body.Refresh();
    return body;
}

/// Lets the colliders below find out which body is theirs now.
void RefileColliders(const Node& node) {
    for (const Ref<Collider>& collider : node.GetAllInChildren<Collider>(Search::All))
        World().shapes.Refile(*detail::Shape::Of(*collider));
}

}  // namespace

RigidBody::RigidBody() : mBody(std::make_unique<detail::Body>(*this)) {}
RigidBody::~RigidBody() = default;

void RigidBody::SetMass(float mass) {
    mMass = std::max(mass, kLightest);
    mBody->MarkForRebuild();
}

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic == mKinematic) return;
    // Both calls run while the old mode still holds: a pending move of the node is taken in, then
    // the node is shown at the body's true pose.
    mBody->FollowNode();
    mBody->Show(1);
    mKinematic = kinematic;
    mBody->Rest();
}

void RigidBody::SetConstraints(Freeze constraints) {
    mConstraints = constraints;
    mBody->ApplyConstraints();
}

Vec3 RigidBody::CenterOfMass() const {
    return mBody->chosenCenter ? *mBody->chosenCenter : UpToDate(*mBody).CenterOfMass();
}

void RigidBody::SetCenterOfMass(Vec3 center) {
    // An unset centre differs from any value, so the first call always marks a rebuild, while
    // repeating the same centre costs nothing.
    if (std::exchange(mBody->chosenCenter, center) != center) mBody->MarkForRebuild();
}

Vec3 RigidBody::Position() const {
    mBody->FollowNode();
    return mBody->Position();
}

Vec3 RigidBody::Velocity() const {
    return mKinematic ? kZero : FromBullet(mBody->bullet.getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (mKinematic) return;
    // The factor works per axis: where it is 0, that part of the velocity is dropped.
    mBody->bullet.setLinearVelocity(ToBullet(velocity) * mBody->bullet.getLinearFactor());
    mBody->Wake();
}

Vec3 RigidBody::AngularVelocity() const {
    return FromBullet(mBody->bullet.getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (mKinematic) return;
    mBody->bullet.setAngularVelocity(ToBullet(velocity));
    mBody->LimitVelocity();
    mBody->Wake();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    // With a mass of 2, an `Impulse` of 10 adds 5 to the velocity, while a `VelocityChange` of 10
    // adds 10.
    SetVelocity(Velocity() + OverOneStep(force, mode) / (DependsOnMass(mode) ? mMass : 1));
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    Vec3 change = OverOneStep(torque, mode);
    if (DependsOnMass(mode)) change = FromBullet(UpToDate(*mBody).bullet.getInvInertiaTensorWorld() * ToBullet(change));
    SetAngularVelocity(AngularVelocity() + change);
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode) {
    AddForce(force, mode);
    // The raw force goes in, because `AddTorque` does its own scaling for the mode. A force of 3
    // along y, applied 2 along x from the centre of mass, gives a torque of 6 about z.
    AddTorque(Cross(point - FromBullet(UpToDate(*mBody).bullet.getCenterOfMassPosition()), force), mode);
}

void RigidBody::Describe(Fields& fields) {
    fields("mass", mMass);
    fields("drag", drag);
    fields("angularDrag", angularDrag);
    fields("kinematic", mKinematic);
    fields("gravity", useGravity);
    fields("interpolate", interpolate);
    fields.Require(mMass >= kLightest, "the mass must be above 0");
}

void RigidBody::OnCreate() {
    WatchNode();
}

void RigidBody::OnEnable() {
    World().Add(*mBody);
    RefileColliders(GetNode());
}

void RigidBody::OnDisable() {
    // Mirrors `OnEnable`: in both, the colliders are refiled while the body is in the world.
    RefileColliders(GetNode());
    World().Remove(*mBody);
}

void RigidBody::OnMoved() {
    mBody->MarkNodeMoved();
}

void RigidBody::OnRearranged() {
    World().MarkUnsorted();
}

}  // namespace engine
