#pragma once

#include <array>

#include "core/core.h"

// The spring grid's simulation. It takes one step a frame, so its speeds are per frame and not per second.
namespace core {

struct VectorGridPoint;

/// Pulls two points together, or one point home. It never pushes.
class VectorGridSpring {
public:
    enum class GridSpringType { Right, Up, OriginalPosition, Max };

    /// It rests at the distance between the points' homes, times `restDistanceScalar`.
    void Init(VectorGridPoint& point1, VectorGridPoint& point2, GridSpringType springType, float stiffness,
              float damping, float restDistanceScalar);
    bool IsValid() const { return m_Point1 != nullptr; }
    void Update();

    /// Within 0.2 % of the square root.
    static float SqrtFast(float z);

private:
    VectorGridPoint* m_Point1 = nullptr;
    VectorGridPoint* m_Point2 = nullptr;
    GridSpringType m_SpringType = GridSpringType::Right;
    float m_Stiffness = 0;
    float m_Damping = 0;
    float m_RestDistance = 0;
    float m_RestDistance_2 = 0;
};

/// One mass of the grid, with the springs that start at it. Springs hold its address.
struct VectorGridPoint {
    /// The squared speed below which a point stops.
    static constexpr float s_MinVelocity = 0.000001f;

    /// At rest at its new home, and white. Its springs and its clamp stay.
    void Init(Vec3 position, float mass, float velocityDamping);
    void ConnectTo(VectorGridPoint& other, VectorGridSpring::GridSpringType springType, float stiffness, float damping,
                   float restDistanceScalar);
    void ApplyForce(Vec3 force) { m_Acceleration += force * m_InverseMass; }
    /// Moves its home along with it.
    void AdjustPosition(Vec3 amount);

    void UpdateSprings();
    void Update();

    std::array<VectorGridSpring, static_cast<size_t>(VectorGridSpring::GridSpringType::Max)> m_GridSpring;
    Vec3 m_Position;
    Vec3 m_OriginalPosition;
    Vec3 m_Velocity;
    Vec3 m_Acceleration;
    Color m_Color;
    Color m_TargetColor;
    float m_InverseMass = 1;
    float m_Damping = 1;  ///< the share of its velocity that it keeps in this frame
    float m_DefaultDamping = 1;
    bool m_Clamped = false;
};

}  // namespace core
