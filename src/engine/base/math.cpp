/*
 * Vector, angle and rotation helpers over glm. Angles are in degrees at the interface and radians
 * inside. Inputs without a direction, such as a zero axis, are caught before they reach a
 * rotation.
 */
#include "engine/base/math.h"

namespace engine {
namespace {

Vec3 AnyPerpendicular(Vec3 unit) {
    // Crossing with a nearly parallel axis would give almost zero, so a steep vector uses forward
    // instead of up.
    return Normalized(Cross(std::abs(unit.y) < 0.9f ? kUp : kForward, unit));
}

}  // namespace

float MoveTowards(float from, float to, float maxStep) {
    // Never overshoots: from 0 to 10 by 3 gives 3, from 8 it gives 10.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Repeat(-30, 360) is 330. A tiny negative value can round up to the length itself, which must
    // read as 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // The short way round: 10 to 350 wraps to 340 and becomes -20. Exactly 180 stays positive.
    return delta > 180 ? delta - 360 : delta;
}

int ToInt(double value) {
    if (std::isnan(value)) return 0;
    // Clamped first, since converting a double outside int's range is undefined.
    return static_cast<int>(Clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float Angle(Vec3 a, Vec3 b) {
    // The lengths cancel out, so neither vector need be a unit.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation, so the absolute value keeps the result
    // within 180.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    // Applied from right to left: roll, then pitch, then yaw. `ToEuler` undoes this order.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians(std::atan2(-forward.y, level), 0, 0);
    if (level > 1e-3f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, up.y);
    } else {  // Looking straight up or down, yaw and roll are one turn.
        radians.y = std::atan2(-right.z, right.x);
    }
    // Rounding noise just below zero would otherwise read as almost 360.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Repeat(angle * kRadToDeg, 360); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kIdentity : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up, Quat fallback) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return fallback;
    const Vec3 x = Normalized(Cross(up, z));
    // `up` lies along the view and gives no sideways axis, so the shortest turn is used.
    if (x == kZero) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    const float cosine = Dot(a, b);
    // For opposite vectors the formula below shrinks to zero, and any perpendicular axis serves.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // Normalising halves the angle: at 90 degrees both parts have length 1 and become 0.707, the
    // cosine and sine of 45.
    return glm::normalize(Quat(1 + cosine, Cross(a, b)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

void Bounds::Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (Empty()) return {};
    const Vec3 center = TransformPoint(matrix, Center());
    const Vec3 half = Size() * 0.5f;
    // Sums each axis's largest reach, sparing the eight corners. A square of half size 1 turned by
    // 45 degrees reaches 1.414.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

}  // namespace engine
