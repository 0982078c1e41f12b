#pragma once

#include <optional>

#include "engine/physics/detail/bullet.h"

// Exact tests on boxes. Bullet's own close in on the answer by steps, and are far out or fail on a long road or wall.
namespace engine::detail {

/// The stretch of a straight path over which two things overlap, and the direction across which they meet.
struct Passage {
    float enter = -kInfinity;
    float leave = kInfinity;
    btVector3 normal{0, 0, 0};  ///< faces the mover
};

/// Of a point through a box along the axes.
std::optional<Passage> RayThroughBox(const btVector3& low, const btVector3& high, const btVector3& origin,
                                     const btVector3& direction);

/// Of a box at `pose` through one along the axes at the origin. Without a direction it tells whether they overlap. None
/// too when the passage would begin further along than `reach`, which it finds out on the first axis that shows it.
std::optional<Passage> BoxThroughBox(const btVector3& fixedHalfSize, const btVector3& halfSize, const btTransform& pose,
                                     const btVector3& direction, float reach = kInfinity);

/// A point of the fixed box where the other touches it.
btVector3 TouchingPoint(const btVector3& fixedHalfSize, const btVector3& halfSize, const btTransform& pose);

}  // namespace engine::detail
