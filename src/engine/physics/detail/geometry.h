#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/detail/bullet.h"

namespace engine::detail {

/// A collider's measures in world units, along its node's axes.
struct Form {
    enum class Kind { Box, Capsule, Triangles, Hull };

    Kind kind = Kind::Box;
    Vec3 center;  ///< in the node's space, so not scaled
    /// A box's half size; half of a capsule's straight stretch, which is zero for a sphere; the scale of `corners`.
    Vec3 extent;
    float radius = 0;
    std::span<const Vec3> corners;
};

struct SurfaceHit {
    btVector3 point;
    btVector3 normal;
    float distance;
};

/// A form built for Bullet, about its own centre, and the exact tests on it.
class Geometry {
public:
    explicit Geometry(const Form& form);

    /// Whether this still stands for `form`, but for the rounding in a world scale.
    bool Fits(const Form& form) const;
    btCollisionShape& Bullet() const { return *mShape; }
    bool IsBox() const { return mKind == Form::Kind::Box; }
    bool IsTriangles() const { return mKind == Form::Kind::Triangles; }
    /// The least width in any direction; 0 for a mesh.
    float Thickness() const;
    btVector3 TriangleNormal(int index) const;
    /// For a point in its own space. Only boxes and capsules have an inside.
    bool Contains(const btVector3& point, float tolerance = 0) const;

    bool Overlaps(const btTransform& pose, const Geometry& other, const btTransform& otherPose) const;
    /// `direction` has unit length. Neither cast hits what it starts in.
    std::optional<SurfaceHit> Raycast(const btTransform& pose, const btVector3& origin, const btVector3& direction,
                                      float reach) const;
    std::optional<SurfaceHit> Sweep(const btTransform& pose, const btBoxShape& swept, const btVector3& origin,
                                    const btVector3& direction, float reach) const;

private:
    /// Whether the middle of this shape lies inside the box, or a capsule's straight stretch crosses it: then the two
    /// certainly overlap. The box lies along the world's axes, around `center`.
    bool ReachesInto(const btTransform& pose, const btBoxShape& box, const btVector3& center) const;
    bool Touches(const btTransform& pose, const btConvexShape& convex, const btTransform& convexPose) const;

    Form::Kind mKind;
    Vec3 mExtent;
    float mRadius;
    std::vector<Vec3> mNormals;
    std::unique_ptr<btTriangleMesh> mTriangles;
    std::unique_ptr<btCollisionShape> mShape;
};

}  // namespace engine::detail
