// The wheel model: a ray, a spring with a bump stop, and a push along the ground. See docs/physics.md.

#include "engine/physics/detail/physics_world.h"
#include "engine/time/time.h"

namespace engine::detail {
namespace {

constexpr float kStep = Time::kFixedStep;
constexpr float kSteepestGround = 0.3f;  // cosine of the angle to the wheel's up
constexpr float kTractionHeight = 0.4f;  // of the radius: above the ground, so that the body squats and dives gently
constexpr float kLiftShare = 0.5f;       // of what is pressed past the bump stop, undone in each step
constexpr int kBumpStopPasses = 4;
// Beyond these shares of the wheel's mass for each step, a spring and a damper would overshoot and feed themselves.
constexpr float kStiffestSpring = 0.3f / (kStep * kStep);
constexpr float kStiffestDamper = 0.3f / kStep;

}  // namespace

/// In world units.
struct Body::WheelContact {
    WheelCollider* wheel;
    btVector3 arm;  // from the centre of mass to the ground
    btVector3 normal;
    float radius;
    float length;       // of the spring; below zero past the bump stop, and beyond the travel when about to land
    float compression;  // beyond the spring's rest
    float closing;      // speed toward the ground
    float stopped = 0;  // impulse that the bump stop has given
};

void Body::Enlist(WheelCollider& wheel) {
    if (!wheel.mBody) wheel.mBody = wheel.GetNode().GetInParents<RigidBody>();
    wheel.mGround.reset();
    if (wheel.mBody && wheel.mBody->IsLive()) Of(*wheel.mBody).mWheels.push_back(&wheel);
}

std::optional<Body::WheelContact> Body::FindGround(WheelCollider& wheel) const {
    const Node& node = wheel.GetNode();
    const float scale = std::abs(node.WorldScale().y);
    const float radius = wheel.radius * scale, travel = wheel.suspensionDistance * scale;
    if (radius <= 0) return std::nullopt;
    const Vec3 up = node.Up();
    // From the top of the tyre, to find a ramp that it has run into, and as far as the wheel will fall in this step.
    const float fall = std::max(0.f, -bullet.getLinearVelocity().dot(ToBullet(up))) * kStep;
    const auto hit = World().shapes.Raycast(node.Position() + up * radius, -up, 2 * radius + travel + fall,
                                            World().settings.ground, CastTargets::FixedSolids);
    if (!hit || Dot(hit->normal, up) < kSteepestGround) return std::nullopt;

    const float length = hit->distance - 2 * radius;
    if (length <= travel) wheel.mGround = hit;
    const btVector3 arm = ToBullet(hit->point) - bullet.getCenterOfMassPosition(), normal = ToBullet(hit->normal);
    // This step's gravity is not movement yet, and a damper that felt it would lift a resting car.
    const btVector3 pulled = ToBullet(World().settings.gravity) * (owner.useGravity ? kStep : 0);
    const float closing = normal.dot(pulled - bullet.getVelocityInLocalPoint(arm));
    return WheelContact{&wheel, arm, normal, radius, length, wheel.RestLength() * scale - std::max(length, 0.f),
                        closing};
}

void Body::DriveWheels() {
    std::vector<WheelContact> contacts;
    contacts.reserve(mWheels.size());
    for (WheelCollider* wheel : mWheels)
        if (const auto contact = FindGround(*wheel)) contacts.push_back(*contact);
    for (const WheelContact& contact : contacts)
        if (contact.wheel->mGround) PushWithWheel(contact);
    CatchOnBumpStops(contacts);

    for (WheelCollider* wheel : mWheels)
        if (!wheel->mGround && wheel->brakeTorque > 0) wheel->mRpm = 0;
}

void Body::PushWithWheel(const WheelContact& contact) {
    WheelCollider& wheel = *contact.wheel;
    const float mass = owner.mMass / static_cast<float>(mWheels.size());
    const float weight = mass * Length(World().settings.gravity);

    const float load = weight + std::min(wheel.spring, mass * kStiffestSpring) * contact.compression +
                       std::min(wheel.damper, mass * kStiffestDamper) * contact.closing;
    bullet.applyImpulse(contact.normal * std::max(load, 0.f) * kStep, contact.arm);

    const Vec3 axle = wheel.GetNode().Rotation() * AngleAxis(wheel.steerAngle, kUp) * kRight;
    const btVector3 forward = ToBullet(Normalized(Cross(axle, FromBullet(contact.normal))));
    const btVector3 side = contact.normal.cross(forward);
    const float speed = bullet.getLinearVelocity().dot(forward);
    const float braking = std::min(wheel.brakeTorque / contact.radius, std::abs(speed) * mass / kStep);
    const float grip = wheel.forwardFriction * weight;
    const float push = Clamp(wheel.motorTorque / contact.radius - std::copysign(braking, speed), -grip, grip);
    const float slide = bullet.getLinearVelocity().dot(side) * wheel.sidewaysDrag * mass;
    bullet.applyImpulse((forward * push - side * slide) * kStep,
                        contact.arm + contact.normal * contact.radius * kTractionHeight);
    wheel.mRpm = speed / (2 * kPi * contact.radius) * 60;
}

// A landing or the foot of a ramp asks more than a spring can give. The stops take the rest without any rebound, and so
// keep the chassis off the road.
void Body::CatchOnBumpStops(std::span<WheelContact> contacts) {
    for (int pass = 0; pass < kBumpStopPasses; ++pass)
        for (WheelContact& contact : contacts) {
            const float excess = -contact.normal.dot(bullet.getVelocityInLocalPoint(contact.arm)) -
                                 std::max(contact.length, 0.f) / kStep;
            if (excess <= 0 && contact.stopped == 0) continue;
            const btVector3 turn = contact.arm.cross(contact.normal);
            const float give =
                bullet.getInvMass() + turn.dot(bullet.getInvInertiaTensorWorld() * turn * bullet.getAngularFactor());
            const float impulse = std::max(excess / give, -contact.stopped);
            bullet.applyImpulse(contact.normal * impulse, contact.arm);
            contact.stopped += impulse;
        }

    // Lifted rather than pushed out, so that a kerb makes no hop.
    const auto deepest = std::ranges::min_element(contacts, {}, &WheelContact::length);
    if (deepest != contacts.end() && deepest->length < 0)
        bullet.translate(deepest->normal * bullet.getLinearFactor() * -deepest->length * kLiftShare);
}

}  // namespace engine::detail
