/*
 * Turns a form into a Bullet collision shape and answers overlap, ray and sweep questions about
 * it. The constructor settles the kind, the measures and the shape, and the const queries read
 * them. A box meets rays and other boxes through the exact tests of boxes.h; the rest goes to
 * Bullet's GJK, ray test and convex cast. Raycast and Sweep take the direction as a unit vector,
 * since they use the path parameter as a distance.
 */
#include "engine/physics/detail/geometry.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/detail/boxes.h"

namespace engine::detail {
namespace {

constexpr float kFitTolerance = 1e-3f;
constexpr float kSmallest = 0.01f;  // what a measure that is scaled to nothing becomes
constexpr float kEdgeRounding = 0.004f;

// At most one axis of the stretch should be above zero, as the first such axis wins. Bullet wants
// the whole length between the cap centres: a half stretch of 1 with radius 0.5 gives 2, and a
// capsule 3 long. No stretch leaves a sphere.
std::unique_ptr<btCollisionShape> MakeCapsule(Vec3 halfStretch, float radius) {
    if (halfStretch.x > 0) return std::make_unique<btCapsuleShapeX>(radius, 2 * halfStretch.x);
    if (halfStretch.y > 0) return std::make_unique<btCapsuleShape>(radius, 2 * halfStretch.y);
    if (halfStretch.z > 0) return std::make_unique<btCapsuleShapeZ>(radius, 2 * halfStretch.z);
    return std::make_unique<btSphereShape>(radius);
}

bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    // This measures between the cores: a capsule's radius is its margin.
    btGjkEpaSolver2::sResults result;
    // False means either that the cores overlap or that the search failed, and the status tells
    // them apart; a failure counts as no overlap.
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, poseB.getOrigin() - poseA.getOrigin(), result))
        return result.status == btGjkEpaSolver2::sResults::Penetrating;
    // The margins go back on here: capsules of radius 0.5 and 0.25 whose cores are 0.7 apart
    // overlap, as 0.7 < 0.75.
    return result.distance < a.getMargin() + b.getMargin();
}

struct TriangleOverlap : btTriangleCallback {
    TriangleOverlap(const btConvexShape& shape, const btTransform& inMeshSpace) : convex(shape), pose(inMeshSpace) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        // The callback has no way to end Bullet's walk, so once one triangle is found the rest
        // skip the costly test.
        found = found || ConvexOverlap(triangle, btTransform::getIdentity(), convex, pose);
    }

    const btConvexShape& convex;
    btTransform pose;
    bool found = false;
};

// The shape must be a box, since the cast is unchecked. The margin is counted in, so the edge
// rounding does not shrink the exact tests.
btVector3 HalfSize(const btCollisionShape& box) {
    return static_cast<const btBoxShape&>(box).getHalfExtentsWithMargin();
}

btTransform At(const btVector3& position) {
    return btTransform(btMatrix3x3::getIdentity(), position);
}

}  // namespace

Geometry::Geometry(const Form& form) : mKind(form.kind), mExtent(form.extent), mRadius(form.radius) {
    const auto corner = [&](size_t index) { return ToBullet(form.corners[index] * form.extent); };
    switch (mKind) {
        case Form::Kind::Box: mShape = std::make_unique<btBoxShape>(ToBullet(glm::max(mExtent, kSmallest))); break;
        // Returns before the margin is set below, because a capsule's margin is its radius.
        case Form::Kind::Capsule: mShape = MakeCapsule(mExtent, std::max(mRadius, kSmallest)); return;
        case Form::Kind::Hull: {
            auto hull = std::make_unique<btConvexHullShape>();
            // False puts off the bounds, which are worked out once after the last point.
            for (size_t i = 0; i < form.corners.size(); ++i) hull->addPoint(corner(i), false);
            hull->optimizeConvexHull();
            hull->recalcLocalAabb();
            mShape = std::move(hull);
            break;
        }
        case Form::Kind::Triangles:
            mTriangles = std::make_unique<btTriangleMesh>();
            // Corners come in threes, and normals are stored in the order of the triangles, so
            // that Bullet's triangle index finds its normal.
            for (size_t i = 0; i < form.corners.size(); i += 3) {
                mTriangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
                const btVector3 across = (corner(i + 1) - corner(i)).cross(corner(i + 2) - corner(i));
                mNormals.push_back(Normalized(FromBullet(across)));
            }
            // Bullet's shape points into the triangle mesh without copying it, so the mesh must
            // live as long as the shape.
            mShape = std::make_unique<btBvhTriangleMeshShape>(mTriangles.get(), true);
            return;
    }
    mShape->setMargin(kEdgeRounding);
}

// Compares kind, extent and radius, but not the corners.
bool Geometry::Fits(const Form& form) const {
    return form.kind == mKind && SqrDistance(form.extent, mExtent) < kFitTolerance * kFitTolerance &&
           std::abs(form.radius - mRadius) < kFitTolerance;
}

float Geometry::Thickness() const {
    return 2 * (IsBox() ? std::min({mExtent.x, mExtent.y, mExtent.z}) : mRadius);
}

btVector3 Geometry::TriangleNormal(int index) const {
    // An index out of range gives a zero normal, which makes Mend in contact_repair.cpp drop the
    // contact.
    return ToBullet(index >= 0 && index < std::ssize(mNormals) ? mNormals[static_cast<size_t>(index)] : kZero);
}

bool Geometry::Contains(const btVector3& point, float tolerance) const {
    if (!IsBox() && mKind != Form::Kind::Capsule) return false;
    // Measures from the core, a box or a capsule's straight stretch. With a half stretch of 1
    // along y and radius 0.5, the point (0.3, 1.3, 0) is (0.3, 0.3, 0) beyond the core, about 0.42
    // away, and so inside.
    return Length(glm::max(glm::abs(FromBullet(point)) - mExtent, 0.f)) <= mRadius + tolerance;
}

// A quick test of an unturned box at `center`. True is certain, but false only means that the full
// tests must decide.
bool Geometry::ReachesInto(const btTransform& pose, const btBoxShape& box, const btVector3& center) const {
    // Rounding in the exact tests is far below this, so what lies that deep in the box certainly overlaps it.
    constexpr float kDepth = 0.01f;
    const btVector3 inner = HalfSize(box) - btVector3(kDepth, kDepth, kDepth);
    if (inner[inner.minAxis()] <= 0) return false;
    const btVector3 middle = pose.getOrigin() - center;
    if (IsBox()) {
        // Looks only at whether this box's centre lies in the shrunken one.
        const btVector3 room = inner - middle.absolute();
        return room[room.minAxis()] >= 0;
    }
    if (mKind != Form::Kind::Capsule) return false;
    // The straight stretch of a capsule, within its radius everywhere.
    const btVector3 stretch = pose.getBasis() * ToBullet(mExtent);
    // The path runs from one cap centre at 0 to the other at 1, so the passage must meet that
    // range. A sphere has no direction, and passes if its centre is inside.
    const auto passage = RayThroughBox(-inner, inner, middle - stretch, stretch * 2);
    return passage && passage->enter <= 1 && passage->leave >= 0;
}

bool Geometry::Overlaps(const btTransform& pose, const Geometry& other, const btTransform& otherPose) const {
    // Swaps the two so that a mesh is always the one asked, which keeps the convex cast below
    // valid. Two meshes never overlap.
    if (other.IsTriangles()) return !IsTriangles() && other.Overlaps(otherPose, *this, pose);
    return Touches(pose, static_cast<const btConvexShape&>(*other.mShape), otherPose);
}

bool Geometry::Touches(const btTransform& pose, const btConvexShape& convex, const btTransform& convexPose) const {
    // Working in this shape's own space keeps the precision that is lost far down the road.
    const btTransform relative = pose.inverseTimes(convexPose);
    if (IsBox() && convex.getShapeType() == BOX_SHAPE_PROXYTYPE)
        return BoxThroughBox(HalfSize(*mShape), HalfSize(convex), relative, {0, 0, 0}).has_value();
    if (!IsTriangles())
        return ConvexOverlap(static_cast<const btConvexShape&>(*mShape), btTransform::getIdentity(), convex, relative);
    btVector3 low, high;
    convex.getAabb(relative, low, high);
    TriangleOverlap overlap(convex, relative);
    static_cast<const btConcaveShape&>(*mShape).processAllTriangles(&overlap, low, high);
    return overlap.found;
}

std::optional<SurfaceHit> Geometry::Raycast(const btTransform& pose, const btVector3& origin,
                                            const btVector3& direction, float reach) const {
    const btVector3 from = pose.invXform(origin);
    // A vector times the basis is turned by its inverse, into the shape's space; lengths stay the
    // same.
    const btVector3 along = direction * pose.getBasis();
    btVector3 low, high;
    mShape->getAabb(btTransform::getIdentity(), low, high);
    const auto passage = RayThroughBox(low, high, from, along);
    if (!passage || passage->leave < 0 || passage->enter > reach || Contains(from)) return std::nullopt;

    const auto hitAt = [&](float distance, const btVector3& normal) {
        return SurfaceHit{origin + direction * distance, pose.getBasis() * normal, distance};
    };
    // A box fills its own bounds, so the passage is already the answer. The clamp serves a start
    // inside a box thickened to kSmallest, which Contains, going by the bare extent, lets through.
    if (IsBox()) return hitAt(std::max(passage->enter, 0.f), passage->normal);

    constexpr float kRunUp = 0.1f;
    // Casts only near the bounds: with a passage from 40 to 42 and a reach of 100, from 39.9 to
    // 42.1. The hit fraction belongs to that stretch, so 0.5 becomes a distance of 41.
    const float start = std::max(passage->enter - kRunUp, 0.f), end = std::min(passage->leave + kRunUp, reach);
    btCollisionWorld::ClosestRayResultCallback result(from + along * start, from + along * end);
    btCollisionObject unused;
    btCollisionWorld::rayTestSingle(At(result.m_rayFromWorld), At(result.m_rayToWorld), &unused, mShape.get(),
                                    btTransform::getIdentity(), result);
    if (!result.hasHit()) return std::nullopt;
    return hitAt(Lerp(start, end, result.m_closestHitFraction), result.m_hitNormalWorld);
}

std::optional<SurfaceHit> Geometry::Sweep(const btTransform& pose, const btBoxShape& swept, const btVector3& origin,
                                          const btVector3& direction, float reach) const {
    // A car's radar starts in the car's own shapes, which the tests below would find out the long way.
    if (ReachesInto(pose, swept, origin)) return std::nullopt;
    if (IsBox()) {
        btTransform relative = pose.inverseTimes(At(origin));
        const btVector3 along = direction * pose.getBasis();
        const auto passage = BoxThroughBox(HalfSize(*mShape), HalfSize(swept), relative, along, reach);
        // An entry at or before 0 means that the boxes overlap at the start or that this one lies
        // behind.
        if (!passage || passage->enter <= 0 || passage->enter > reach) return std::nullopt;
        // The touching point is sought with the swept box moved up to first contact.
        relative.getOrigin() += along * passage->enter;
        return SurfaceHit{pose(TouchingPoint(HalfSize(*mShape), HalfSize(swept), relative)),
                          pose.getBasis() * passage->normal, passage->enter};
    }
    if (Touches(pose, swept, At(origin))) return std::nullopt;
    const btVector3 start(0, 0, 0), end = direction * reach;
    btCollisionWorld::ClosestConvexResultCallback result(start, end);
    btCollisionObject unused;
    // Everything is shifted by -origin so that the cast starts at zero and keeps its precision;
    // the hit point is shifted back below.
    btCollisionWorld::objectQuerySingle(&swept, At(start), At(end), &unused, mShape.get(), At(-origin) * pose, result,
                                        0);
    if (!result.hasHit()) return std::nullopt;
    return SurfaceHit{origin + result.m_hitPointWorld, result.m_hitNormalWorld, result.m_closestHitFraction * reach};
}

}  // namespace engine::detail
