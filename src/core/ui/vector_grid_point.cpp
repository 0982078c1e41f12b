/*
 * Steps the masses and springs of a grid. A spring turns its stretch into opposite forces, which
 * gather in the accelerations of its ends; a point's update then spends them on velocity and
 * position. Points need their homes before springs are connected.
 */
#include "core/ui/vector_grid_point.h"

#include <bit>

namespace core {
namespace {

constexpr float kColorFollow = 0.1f;  // share of the way to the target colour in each frame
constexpr uint32_t kInverseRootEstimate = 0x5F375A86;

}  // namespace

void VectorGridSpring::Init(VectorGridPoint& point1, VectorGridPoint& point2, GridSpringType springType,
                            float stiffness, float damping, float restDistanceScalar) {
    m_Point1 = &point1;
    m_Point2 = &point2;
    m_SpringType = springType;
    m_Stiffness = stiffness;
    m_Damping = damping;
    m_RestDistance = Distance(point1.m_OriginalPosition, point2.m_OriginalPosition) * restDistanceScalar;
    m_RestDistance_2 = m_RestDistance * m_RestDistance;
}

void VectorGridSpring::Update() {
    const bool anchored = m_SpringType == GridSpringType::OriginalPosition;
    const Vec3 span = (anchored ? m_Point1->m_OriginalPosition : m_Point1->m_Position) - m_Point2->m_Position;
    // Slack springs do nothing. Two points in the same place also end here, so the length below is
    // never 0.
    if (SqrLength(span) <= m_RestDistance_2) return;

    const float length = SqrtFast(SqrLength(span));
    const Vec3 stretch = span / length * (length - m_RestDistance);
    const Vec3 velocity = m_Point2->m_Velocity - (anchored ? kZero : m_Point1->m_Velocity);
    // With a rest length of 0.1, a length of 0.15 and a stiffness of 0.28, the pull is 0.014, less
    // the damping of the relative velocity.
    const Vec3 force = stretch * m_Stiffness - velocity * m_Damping;
    // An anchored spring has the same point at both ends, so the opposite force would cancel the
    // pull.
    if (!anchored) m_Point1->ApplyForce(-force);
    m_Point2->ApplyForce(force);
}

float VectorGridSpring::SqrtFast(float z) {
    if (z == 0) return 0;
    // Halving the exponent through the bits gives a rough 1 / sqrt(z). One Newton step refines it,
    // and the factor z turns it into the root.
    const auto estimate = std::bit_cast<float>(kInverseRootEstimate - (std::bit_cast<uint32_t>(z) >> 1U));
    return z * estimate * (1.5f - 0.5f * z * estimate * estimate);
}

void VectorGridPoint::Init(Vec3 position, float mass, float velocityDamping) {
    m_Position = m_OriginalPosition = position;
    m_Velocity = m_Acceleration = kZero;
    m_Color = m_TargetColor = kWhite;
    m_InverseMass = 1 / mass;
    m_Damping = m_DefaultDamping = velocityDamping;
}

void VectorGridPoint::ConnectTo(VectorGridPoint& other, VectorGridSpring::GridSpringType springType, float stiffness,
                                float damping, float restDistanceScalar) {
    m_GridSpring.at(static_cast<size_t>(springType))
        .Init(*this, other, springType, stiffness, damping, restDistanceScalar);
}

void VectorGridPoint::AdjustPosition(Vec3 amount) {
    m_Position += amount;
    m_OriginalPosition += amount;
}

void VectorGridPoint::UpdateSprings() {
    for (VectorGridSpring& spring : m_GridSpring)
        if (spring.IsValid()) spring.Update();
}

void VectorGridPoint::Update() {
    if (!m_Clamped) {
        // Taking the forces empties them for the next step.
        m_Velocity += std::exchange(m_Acceleration, kZero);
        m_Position += m_Velocity;
        if (SqrLength(m_Velocity) < s_MinVelocity) m_Velocity = kZero;
        // The lowered damping of a push lasts for one step, then the default returns.
        m_Velocity *= std::exchange(m_Damping, m_DefaultDamping);
    }
    // Clamped points take colour too.
    m_Color = Lerp(m_Color, m_TargetColor, kColorFollow);
}

}  // namespace core
