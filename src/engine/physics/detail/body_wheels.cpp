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
// Beyond these shares of the wheel's mass, over the square of a sub-step and over a sub-step, a spring and a damper
// would overshoot and feed themselves.
constexpr float kStiffestSpring = 0.3f;
constexpr float kStiffestDamper = 0.3f;

}  // namespace

/// In world units.
struct Body::WheelContact {
    WheelCollider* wheel;
    btVector3 arm;  // from the centre of mass to the ground
    btVector3 normal;
    btVector3 forward, side;  // along the ground
    float radius;
    float rest;         // the spring's length at rest
    float cast;         // the spring's length as the ray found it
    float length;       // of the spring; below zero past the bump stop, and beyond the travel when about to land
    float compression;  // beyond the spring's rest
    float closing;      // speed toward the ground
    int substeps = 0;   // in this step; none in the air
    int taken = 0;
    float step = 0;                // each sub-step's
    float spring = 0, damper = 0;  // as stiff as a sub-step allows
    float stopped = 0;             // impulse that the bump stop has given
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
    const Vec3 axle = node.Rotation() * AngleAxis(wheel.steerAngle, kUp) * kRight;
    const btVector3 forward = ToBullet(Normalized(Cross(axle, hit->normal)));
    // This step's gravity is not movement yet, and a damper that felt it would lift a resting car.
    const btVector3 pulled = ToBullet(World().settings.gravity) * (owner.useGravity ? kStep : 0);
    const float closing = normal.dot(pulled - bullet.getVelocityInLocalPoint(arm));
    const float rest = wheel.RestLength() * scale;
    return WheelContact{&wheel, arm,  normal, forward, normal.cross(forward),
                        radius, rest, length, length,  rest - std::max(length, 0.f),
                        closing};
}

void Body::DriveWheels() {
    std::vector<WheelContact> contacts;
    contacts.reserve(mWheels.size());
    for (WheelCollider* wheel : mWheels)
        if (const auto contact = FindGround(*wheel)) contacts.push_back(*contact);
    PushWithWheels(contacts);
    CatchOnBumpStops(contacts);

    for (WheelCollider* wheel : mWheels)
        if (!wheel->mGround && wheel->brakeTorque > 0) wheel->mRpm = 0;
}

// The body's velocities while its wheels push, worked on with Bullet's own sums, and handed back to it at the end.
struct Body::Motion {
    explicit Motion(const btRigidBody& body)
        : linear(body.getLinearVelocity()),
          angular(body.getAngularVelocity()),
          linearFactor(body.getLinearFactor()),
          angularFactor(body.getAngularFactor()),
          inverseInertia(body.getInvInertiaTensorWorld()),
          inverseMass(body.getInvMass()) {}

    btVector3 At(const btVector3& arm) const { return linear + angular.cross(arm); }
    [[gnu::always_inline]] void Push(const btVector3& impulse, const btVector3& arm) {
        if (inverseMass == 0) return;
        linear += impulse * linearFactor * inverseMass;
        angular += inverseInertia * arm.cross(impulse * linearFactor) * angularFactor;
    }

    btVector3 linear, angular;
    const btVector3 linearFactor, angularFactor;
    const btMatrix3x3 inverseInertia;
    const float inverseMass;
    float mass = 0, weight = 0;  // the share of one wheel
};

// Each wheel on the ground pushes in the sub-steps that it asks for at the body's speed, and wheels that ask for
// different counts take turns in the order of their moments. Between two moments the body moves on as the pushes before
// have left it: the springs' lengths follow, and so does the body itself, which Bullet would otherwise move over the
// whole step at the velocity of its end.
void Body::PushWithWheels(std::span<WheelContact> contacts) {
    Motion motion(bullet);
    const bool split = PlanSubsteps(contacts, motion);
    const btVector3 gravity = ToBullet(World().settings.gravity) * (owner.useGravity ? 1 : 0);

    btVector3 moved(0, 0, 0), turned(0, 0, 0);  // until the last moment, in the world and about the centre of mass
    float time = 0;                             // of the last moment
    for (auto [taken, substeps] = NextMoment(contacts); substeps != 0;
         std::tie(taken, substeps) = NextMoment(contacts)) {
        if (taken > 0) {
            const float now = static_cast<float>(taken) * (kStep / static_cast<float>(substeps)), span = now - time;
            const btVector3 pulled = gravity * (kStep - now);  // of the step's gravity, still to come
            moved += (motion.linear - pulled) * span;
            turned += motion.angular * span;
            FollowWheels(contacts, motion, pulled, span);
            time = now;
        }
        for (WheelContact& contact : contacts)
            if (contact.taken < contact.substeps && contact.taken * substeps == taken * contact.substeps) {
                PushWithWheel(contact, motion);
                ++contact.taken;
            }
    }
    bullet.setLinearVelocity(motion.linear);
    bullet.setAngularVelocity(motion.angular);
    if (split) MoveAlongSubsteps(contacts, moved - motion.linear * time, turned - motion.angular * time);
}

/// Sets each grounded wheel's sub-steps and its spring and damper for them. Returns whether any step is split.
bool Body::PlanSubsteps(std::span<WheelContact> contacts, Motion& motion) const {
    motion.mass = owner.mMass / static_cast<float>(mWheels.size());
    motion.weight = motion.mass * Length(World().settings.gravity);
    const float speed = motion.linear.length();
    bool split = false;
    for (WheelContact& contact : contacts) {
        if (!contact.wheel->mGround) continue;
        const WheelCollider& wheel = *contact.wheel;
        contact.substeps = wheel.Substeps(speed);
        split = split || contact.substeps > 1;
        const float step = contact.step = kStep / static_cast<float>(contact.substeps);
        contact.spring = std::min(wheel.spring, motion.mass * (kStiffestSpring / (step * step)));
        contact.damper = std::min(wheel.damper, motion.mass * (kStiffestDamper / step));
    }
    return split;
}

/// The next moment at which a wheel pushes, as the share taken / substeps of the step; substeps is 0 when all are done.
std::pair<int, int> Body::NextMoment(std::span<const WheelContact> contacts) {
    int taken = 0, substeps = 0;
    for (const WheelContact& contact : contacts)
        if (contact.taken < contact.substeps && (substeps == 0 || contact.taken * substeps < taken * contact.substeps))
            taken = contact.taken, substeps = contact.substeps;
    return {taken, substeps};
}

/// The springs over a span in which the body moved as it moves now, with `pulled` of the step's gravity still to come.
void Body::FollowWheels(std::span<WheelContact> contacts, const Motion& motion, const btVector3& pulled, float span) {
    for (WheelContact& contact : contacts) {
        if (contact.substeps == 0) continue;
        contact.closing = contact.normal.dot(pulled - motion.At(contact.arm));
        contact.length -= contact.closing * span;
        contact.compression = contact.rest - std::max(contact.length, 0.f);
    }
}

/// The body takes the path of its sub-steps, less the last velocity's, and the bump stops start from there.
void Body::MoveAlongSubsteps(std::span<WheelContact> contacts, const btVector3& shift, const btVector3& twist) {
    btTransform& pose = bullet.getWorldTransform();
    pose.getOrigin() += shift;
    if (const float angle = twist.length(); angle > 0) {
        pose.setRotation(btQuaternion(twist / angle, angle) * pose.getRotation());
        bullet.updateInertiaTensor();
    }
    for (WheelContact& contact : contacts)
        contact.length = contact.cast + contact.normal.dot(shift + twist.cross(contact.arm));
}

[[gnu::always_inline]] inline void Body::PushWithWheel(const WheelContact& contact, Motion& motion) {
    WheelCollider& wheel = *contact.wheel;
    const float step = contact.step;
    const float load = motion.weight + contact.spring * contact.compression + contact.damper * contact.closing;
    motion.Push(contact.normal * std::max(load, 0.f) * step, contact.arm);

    const float speed = motion.linear.dot(contact.forward);
    const float braking = std::min(wheel.brakeTorque / contact.radius, std::abs(speed) * motion.mass / step);
    const float grip = wheel.forwardFriction * motion.weight;
    const float push = Clamp(wheel.motorTorque / contact.radius - std::copysign(braking, speed), -grip, grip);
    const float slide = motion.linear.dot(contact.side) * wheel.sidewaysDrag * motion.mass;
    motion.Push((contact.forward * push - contact.side * slide) * step,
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
