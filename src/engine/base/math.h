#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <numbers>

// Space is left-handed: +x right, +y up, +z along the road. Angles are in degrees.
// Vectors start at zero and rotations at identity (GLM_FORCE_CTOR_INIT).
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kIdentity{1, 0, 0, 0};

/// Unlike std::clamp this bears `low` above `high`: `low` is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
/// `t` is clamped to [0, 1].
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
/// Cuts toward zero; saturates, and NaN gives 0.
int ToInt(double value);

/// Unlike `==`, tells zeros of either sign apart, and a NaN from nothing: for a result worked out from these numbers
/// that is kept while they stay the same.
inline bool SameBits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
inline bool SameBits(Vec3 a, Vec3 b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}
inline bool SameBits(Quat a, Quat b) {
    return SameBits(a.w, b.w) && SameBits(Vec3(a.x, a.y, a.z), Vec3(b.x, b.y, b.z));
}

inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
template <int N>
float SqrLength(glm::vec<N, float> vector) {
    return glm::dot(vector, vector);
}
template <int N>
float Length(glm::vec<N, float> vector) {
    return std::sqrt(SqrLength(vector));
}
/// A vector too short to have a direction gives zero.
template <int N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector) {
    const float length = Length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}
inline float SqrDistance(Vec3 a, Vec3 b) {
    return SqrLength(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);

/// The rotation about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z onto `forward`; a zero vector gives `fallback`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp, Quat fallback = kIdentity);
Quat FromToRotation(Vec3 from, Vec3 to);
/// Along the shorter arc; `t` is clamped.
Quat Slerp(Quat from, Quat to, float t);
inline Quat Lerp(const Quat& from, const Quat& to, float t) {
    return Slerp(from, to, t);
}
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}

/// A pose relative to some parent space: scaled, then turned, then moved.
struct Transform {
    Vec3 position = kZero;
    Quat rotation = kIdentity;
    Vec3 scale = kOne;

    /// Inline, as a node's world pose is built from it straight away.
    Mat4 Matrix() const {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
    }
};

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix[0]) * point.x + Vec3(matrix[1]) * point.y + Vec3(matrix[2]) * point.z + Vec3(matrix[3]);
}

/// An axis-aligned box. It starts empty, with size zero.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    bool Empty() const { return min.x > max.x; }
    Vec3 Center() const { return Empty() ? kZero : (min + max) * 0.5f; }
    Vec3 Size() const { return Empty() ? kZero : max - min; }
    void Add(Vec3 point);
    void Add(const Bounds& other);
    /// The box around this one after `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

/// A rectangle by its lower left corner; y is up.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x && point.y < min.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
