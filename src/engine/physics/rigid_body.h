#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/node.h"

namespace engine {
namespace detail {
class Body;
}

/// What a push is measured in. The first two act for one physics step; the last of each pair ignores mass and inertia.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// The world axes that a body cannot move along or turn about. Combine them with `|`.
enum class Freeze : uint8_t {
    None = 0,
    PositionX = 1 << 0,
    PositionY = 1 << 1,
    PositionZ = 1 << 2,
    RotationX = 1 << 3,
    RotationY = 1 << 4,
    RotationZ = 1 << 5,
    Rotation = RotationX | RotationY | RotationZ,
};
constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

/// Lets physics move its node, with the colliders at and below that node as its shape. Moving the node, or a parent,
/// teleports the body and keeps its velocity. Everything is in world space unless it says otherwise.
class RigidBody : public Component {
public:
    static constexpr float kMaxAngularSpeed = 7;  // radians a second

    RigidBody();
    ~RigidBody() override;

    float drag = 0;  ///< share of the velocity lost in a second
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool interpolate = false;  ///< between steps the node moves smoothly, up to one step behind the body

    float Mass() const { return mMass; }
    void SetMass(float mass);

    /// A kinematic body follows its node and pushes others, but ignores pushes itself. A change leaves it at rest.
    bool IsKinematic() const { return mKinematic; }
    void SetKinematic(bool kinematic);

    Freeze Constraints() const { return mConstraints; }
    void SetConstraints(Freeze constraints);
    /// Whether all of `axes` are frozen.
    bool IsFrozen(Freeze axes) const { return (mConstraints | axes) == mConstraints; }

    /// In the node's space, unscaled. Until it is set, the middle of the solid colliders.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 center);

    /// The node's position as of the last step, whatever interpolation shows.
    Vec3 Position() const;

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    /// Pushes change the velocities at once.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);

    void Describe(Fields& fields) override;

private:
    friend class detail::Body;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnRearranged() override;

    float mMass = 1;
    bool mKinematic = false;
    Freeze mConstraints = Freeze::None;
    std::unique_ptr<detail::Body> mBody;
};

}  // namespace engine
