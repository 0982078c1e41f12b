/*
 * Simulates the tip of each bone as a point in world space and turns the bone to face it. The
 * speed is not stored but follows from the tip's last two positions (Verlet integration).
 * `OnStart` records the rest pose that the springs pull toward, so it must run before the first
 * update. Bones are solved in list order, which lets a child start from the joint that its parent
 * has just moved.
 */
#include "vehicles/debug/spring_skeleton.h"

namespace vehicles {
namespace {

constexpr Color kTipColor{1, 0.92f, 0.02f}, kColliderColor{0, 1, 0};
constexpr float kJointSide = 0.03f;

/// Perlin's gradient noise along a line: smooth, within [0, 1], and 0.5 at every whole number.
float Noise(double x) {
    // Seeding by the knot gives a whole number the same slope whenever it is asked for, so
    // neighbouring stretches join smoothly.
    const auto slope = [](double knot) { return RandomSource(static_cast<uint64_t>(ToInt(knot))).Range(-1.f, 1.f); };
    const double knot = std::floor(x);
    const auto t = static_cast<float>(x - knot);
    const float blend = t * t * t * (t * (t * 6 - 15) + 10);
    // Halfway between slopes of 1 and -1 both terms are 0.5, which gives 1, the top of the range.
    return 0.5f + Lerp(slope(knot) * t, slope(knot + 1) * (t - 1), blend);
}

Quat BlendLinearly(Quat from, Quat to, float t) {
    const float share = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign takes the shorter way
    // round. The mix is shorter than unit length, hence the normalizing.
    return glm::normalize(from * (1 - share) + (glm::dot(from, to) < 0 ? -to : to) * share);
}

}  // namespace

void SpringCollider::DrawDebug(DebugShapes& shapes) const {
    if (transform) shapes.Sphere(transform->Position(), Radius, kColliderColor);
}

void SpringCollider::Describe(Fields& fields) {
    fields("Radius", Radius);
    fields("transform", transform);
}

void SpringBone::Init() {
    if (!transform || !FixTransform) return;
    mInitialLocalRotation = transform->LocalRotation();
    mInitialLocalRecover = Normalized(FixTransform->LocalPosition());
    mInitialSpringLength = Distance(transform->Position(), FixTransform->Position());
    // Equal positions mean that the tip starts without speed.
    mCurrReferencePos = mPrevReferencePos = FixTransform->Position();
}

void SpringBone::UpdateSpring(float dynamicRatio, Vec3 gravity, float dragScale, float StiffnessScale,
                              std::span<const SpringCollider> colliders) {
    // The two ratios multiply, so 0.5 and 0.5 give 0.25. At zero or below, the simulated tip is
    // not advanced either.
    const float ratio = DynamicRatio * dynamicRatio;
    if (ratio <= 0 || !transform) return;
    // Back to the rest pose first, so that `rest` and the rotation below are measured without last
    // frame's swing, which would otherwise add up.
    transform->SetLocalRotation(mInitialLocalRotation);
    const Vec3 joint = transform->Position();
    const Vec3 rest = transform->TransformDirection(mInitialLocalRecover);
    const auto atSpringLength = [&](Vec3 tip) { return joint + Normalized(tip - joint) * mInitialSpringLength; };

    const Vec3 motion = mCurrReferencePos - mPrevReferencePos;
    // With the default drag of 1 and scale of 0.4, 0.6 of the last motion survives each frame. The
    // stiffness adds a pull of 1 * 0.01 units toward the rest direction.
    const Vec3 force = gravity - motion * Drag * dragScale + rest * Stiffness * StiffnessScale;
    Vec3 tip = atSpringLength(mCurrReferencePos + motion + force);
    for (const SpringCollider& collider : colliders) {
        if (!collider.transform) continue;
        const Vec3 center = collider.transform->Position();
        const float clearance = Radius + collider.Radius;
        // A tip inside is pushed straight out to the surface and then brought back to the bone's
        // length. Each collider starts from the tip that the one before it left.
        if (SqrDistance(tip, center) < clearance * clearance)
            tip = atSpringLength(center + Normalized(tip - center) * clearance);
    }
    // The corrected tip is what gets stored, so a collision changes the speed too. `ratio` is not
    // part of it: it weakens only the rotation that is shown.
    mPrevReferencePos = std::exchange(mCurrReferencePos, tip);

    const Quat rotation = transform->Rotation();
    transform->SetRotation(BlendLinearly(rotation, FromToRotation(rest, tip - joint) * rotation, ratio));
}

void SpringBone::DrawDebug(DebugShapes& shapes) const {
    if (!transform || !FixTransform) return;
    shapes.Sphere(FixTransform->Position(), Radius, kTipColor);
    shapes.Cube(transform->Position(), kJointSide, kBlack);
    shapes.Line(transform->Position(), FixTransform->Position(), kBlack);
}

void SpringBone::Describe(Fields& fields) {
    fields("FixTransform", FixTransform);
    fields("transform", transform);
    fields("Stiffness", Stiffness);
    fields("Radius", Radius);
    fields("Drag", Drag);
    fields("DynamicRatio", DynamicRatio);
}

void SpringSkeleton::Describe(Fields& fields) {
    fields("Gravity", Gravity);
    fields("RandomGravity", RandomGravity);
    fields("RandomGravitySpeed", RandomGravitySpeed);
    fields("StiffnessScale", StiffnessScale);
    fields("DynamicRatio", DynamicRatio);
    fields("DragScale", DragScale);
    fields("SpringColliders", mSpringColliders);
    fields("SpringBones", mSpringBones);
    fields("debugShapes", debugShapes);
}

void SpringSkeleton::OnStart() {
    for (SpringBone& bone : mSpringBones) bone.Init();
}

void SpringSkeleton::OnLateUpdate() {
    // Subtracting 0.5 centres the noise: a `RandomGravity.x` of 2 gives a wind between -1 and 1.
    const Vec3 gravity = Gravity + RandomGravity * (Noise(Time::Now() * RandomGravitySpeed) - 0.5f);
    for (SpringBone& bone : mSpringBones)
        bone.UpdateSpring(DynamicRatio, gravity, DragScale, StiffnessScale, mSpringColliders);

    if (!debugShapes) return;
    // Shapes persist between frames and would pile up. It also means that skeletons sharing one
    // `DebugShapes` erase each other's drawings.
    debugShapes->Clear();
    for (const SpringBone& bone : mSpringBones) bone.DrawDebug(debugShapes);
    for (const SpringCollider& collider : mSpringColliders) collider.DrawDebug(debugShapes);
}

}  // namespace vehicles
