/*
 * Checks the distances, points and normals that ray casts and box casts report against
 * hand-computed geometry. Colliders are placed along an axis, so an expected distance is the
 * centre minus the half size, and for a box cast also minus the half extent of the moving box.
 * Some tests query right after a change, with no step between, because a cast has to see the scene
 * as it stands at the call.
 */
#include "engine/physics/physics_test.h"

namespace engine {
namespace {

using Casts = PhysicsTest;

// Turns a miss into -1, which no real distance can be, so that hits and misses compare as plain
// numbers.
float RayDistance(Vec3 origin, Vec3 direction, LayerMask layers = kAllLayers) {
    const auto hit = Physics::Raycast(origin, direction, kInfinity, layers);
    return hit ? hit->distance : -1;
}

TEST_F(Casts, SeeChangesMadeInTheSameCall) {
    Node& parent = Node::Create("Parent");
    Node& box = Box("Box", {0, 0, 10});
    box.SetParent(parent);
    EXPECT_FLOAT_EQ(RayDistance(kZero, kForward), 9.5f);
    parent.SetPosition({0, 0, 5});
    // The near face lies half a unit before the centre: 10 - 0.5 = 9.5 at first, 15 - 0.5 = 14.5
    // once the parent has moved by 5.
    EXPECT_FLOAT_EQ(RayDistance(kZero, kForward), 14.5f);
    box.SetLocalScale({1, 1, -4});
    // The mirrored scale of -4 makes the box 4 deep, so its face is at 15 - 2 = 13.
    EXPECT_FLOAT_EQ(RayDistance(kZero, kForward), 13);
    box.SetLayer(Layers::Named("Road"));
    EXPECT_EQ(RayDistance(kZero, kForward, Layers::Mask({"Default"})), -1);
    EXPECT_FLOAT_EQ(RayDistance(kZero, kForward, Layers::Mask({"Road"})), 13);
    parent.SetActive(false);
    EXPECT_EQ(RayDistance(kZero, kForward), -1);
}

TEST_F(Casts, FindEveryShapeButNotFromInside) {
    for (const auto& [collider, distance] : {std::pair{R"("BoxCollider": {"size": [2, 2, 2], "trigger": true})", 9.f},
                                             {R"("SphereCollider": {"radius": 2})", 8.f},
                                             {R"("CapsuleCollider": {"height": 6, "direction": "z"})", 7.f}}) {
        SCOPED_TRACE(collider);
        Node& node = Build(fmt::format(R"({{"position": [0, 0, 10], "components": {{{}}}}})", collider));
        EXPECT_NEAR(RayDistance(kZero, kForward), distance, 0.02f);
        EXPECT_EQ(RayDistance({0, 0, 10}, kForward), -1);
        EXPECT_FALSE(Physics::Raycast(kZero, kForward, distance - 0.1f));

        // The second argument holds half extents: the front of the moving box starts at z 2, hence
        // the distance less 2 below.
        const auto swept = Physics::BoxCast({0.5f, 0, 0}, {1, 10, 2}, kForward, 50);
        ASSERT_TRUE(swept);
        EXPECT_NEAR(swept->distance, distance - 2, 0.05f);
        EXPECT_NEAR(swept->point.z, distance, 0.05f);
        // From here the front starts half a unit inside the shape, and a shape that overlaps at
        // the start is not reported.
        EXPECT_FALSE(Physics::BoxCast({0, 0, distance - 1.5f}, {1, 10, 2}, kForward, 50));
        // Removed at once, so that the next shape stands alone at the same place.
        node.DestroyNow();
    }
}

// Debris meets no trigger, so the step leaves its shapes to be read when they are next asked for.
TEST_F(Casts, FindDebrisWhereTheStepsHaveMovedIt) {
    Node& debris = Box("Debris", kZero, kOne, "ExplosionStuffs");
    Launch(debris, {0, 0, -10});
    RunFor(0.5f);
    const float front = debris.Position().z + 0.5f;
    ASSERT_LT(front, -4);
    EXPECT_NEAR(debris.Get<Collider>()->WorldBounds().max.z, front, 1e-4f);
    // Half a second at 10 units a second puts the centre near -5 and the face near -4.5, so a ray
    // from z 10 travels about 14.5.
    EXPECT_NEAR(RayDistance({0, 0, 10}, -kForward, Layers::Mask({"ExplosionStuffs"})), 10 - front, 1e-4f);
}

// As a car's radar starts: around the middle of a box, or across the straight stretch of a capsule whose middle is out.
TEST_F(Casts, PassOverWhatTheyStartAround) {
    for (const auto& [collider, x] : {std::pair{R"("BoxCollider": {"size": [1, 1, 1]})", 0.f},
                                      {R"("CapsuleCollider": {"height": 10, "direction": "x"})", 4.f}}) {
        SCOPED_TRACE(collider);
        Node& node = Build(fmt::format(R"({{"position": [0, 0, 10], "components": {{{}}}}})", collider));
        EXPECT_FALSE(Physics::BoxCast({x, 0, 10}, {1, 10, 2}, kForward, 50));
        EXPECT_FALSE(Physics::BoxCast({x, 0, 10}, {1, 10, 2}, -kForward, 50));
        const auto fromBehind = Physics::BoxCast({x, 0, 3}, {1, 10, 2}, kForward, 50);
        ASSERT_TRUE(fromBehind);
        // The front of the moving box starts at 3 + 2 = 5 and the surface is at 10 - 0.5 = 9.5.
        EXPECT_NEAR(fromBehind->distance, 4.5f, 0.05f);
        node.DestroyNow();
    }
}

TEST_F(Casts, AreExactOnLongBoxesAndMirroredMeshes) {
    Box("Floor", {0, -5, 0}, {1000, 10, 10000}, "Road");
    Box("Wall", {10, 0, 0}, {2, 40, 10000}, "Boundary");
    EXPECT_NEAR(RayDistance({3, 1, 2345}, -kUp), 1, 1e-3f);
    const auto wall = Physics::BoxCast({0, 0, 2345}, {1, 10, 2}, kRight, 20, Layers::Mask({"Boundary"}));
    ASSERT_TRUE(wall);
    EXPECT_NEAR(wall->point.x, 9, 0.05f);

    Node& strip = MeshStrip(2, 10);
    strip.SetLocal({{0, 3, 0}, kIdentity, {1, 1, -2}});
    // The scale of -2 turns the strip's z range of 0 to 20 into 0 to -40, so -35 lies on it. The
    // floor at y 0 is within reach too, but the strip at 3 comes first. Mirroring reverses the
    // triangles' winding, yet the normal has to point up.
    const auto hit = Physics::Raycast({0, 5, -35}, -kUp, 10);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear(Vec3(0, 3, -35), 1e-3f));
    EXPECT_THAT(hit->normal, IsNear(kUp, 1e-3f));
}

TEST_F(Casts, ABoxAddedByCodeFitsTheMeshBelowIt) {
    Node& part = Node::Create("Part");
    Node& strip = MeshStrip(1, 4);
    strip.SetLocalPosition({0, 1, 0});
    strip.SetParent(part);
    part.SetLocal({{5, 5, 5}, Euler(0, 45, 0), Vec3(3)});
    const BoxCollider& box = part.Add<BoxCollider>();
    // Centre and size are in the part's own space, so its turn and its scale of 3 leave them
    // alone: the strip spans x -10 to 10 and z 0 to 4 at height 1.
    EXPECT_THAT(box.Center(), IsNear(Vec3(0, 1, 2), 1e-4f));
    EXPECT_THAT(box.Size(), IsNear(Vec3(20, 0, 4), 1e-4f));
}

}  // namespace
}  // namespace engine
