/*
 * Instantiates every road segment of the six themes and compares what is drawn with what is solid.
 * DrawnRoad collects the level triangles of the meshes, and ExpectSolidWhereDrawn holds them
 * against downward rays on a grid. ExpectWalled then checks the sides. The rays search the whole
 * physics world, so only one segment may exist at a time.
 */
#include <fmt/format.h>

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr float kLength = 40;
constexpr float kHalfWidth = 8;

using Segments = EngineTest;

/// The triangles that lie at road level, as seen from above.
std::vector<std::array<Vec2, 3>> DrawnRoad(const Node& segment) {
    std::vector<std::array<Vec2, 3>> triangles;
    for (const auto& renderer : segment.GetAllInChildren<MeshRenderer>()) {
        const Mesh& mesh = *renderer->mesh;
        for (size_t first = 0; first < mesh.indices.size(); first += 3) {
            std::array<Vec2, 3> triangle;
            bool level = true;
            for (size_t i = 0; i < 3; ++i) {
                // Positions are read straight from the mesh with no node transform, so they match
                // the rays only when the mesh sits unmoved in the segment.
                const Vec3 point = mesh.vertices[mesh.indices[first + i]].position;
                triangle[i] = {point.x, point.z};
                level = level && std::abs(point.y) < 0.1f;
            }
            if (level) triangles.push_back(triangle);
        }
    }
    return triangles;
}

/// Only a triangle that faces up covers anything.
bool Covers(const std::array<Vec2, 3>& triangle, Vec2 point) {
    for (size_t i = 0; i < 3; ++i) {
        const Vec2 edge = triangle[(i + 1) % 3] - triangle[i];
        const Vec2 toPoint = point - triangle[i];
        // A point outside an edge gives a positive value. For (0,0), (0,1), (1,0) and the point
        // (0.25,0.25) the values are -0.25, -0.5 and -0.25, so it is covered; with the corners in
        // reverse order they turn positive. The tolerance keeps a point on a shared edge from
        // slipping between two triangles.
        if (edge.x * toPoint.y - edge.y * toPoint.x > 1e-4f) return false;
    }
    return true;
}

void ExpectSolidWhereDrawn(const Node& segment) {
    const auto drawn = DrawnRoad(segment);
    // The grid has 16 rows, from z 0.6 to 38.1, with 11 points each, from x -7.5 to 7.5.
    for (float z = 0.6f; z < kLength; z += 2.5f) {
        for (float x = 0.5f - kHalfWidth; x < kHalfWidth; x += 1.5f) {
            const auto hit = Physics::Raycast({x, 10, z}, -kUp, 20, Layers::Mask({"Road"}));
            const bool shown = std::ranges::any_of(drawn, [&](const auto& each) { return Covers(each, {x, z}); });
            // Fails both for road that is drawn but not solid and for an unseen floor across a
            // hole.
            ASSERT_EQ(hit.has_value(), shown) << fmt::format("at x {}, z {}", x, z);
            ASSERT_NEAR(hit ? hit->point.y : 0, 0, 0.01f);
        }
    }
}

void ExpectWalled() {
    // Near the start at road height, below the road in the middle, and high up near the end, so
    // the walls must span the full length and also hold a car that falls or flies.
    for (const Vec3 from : {Vec3{0, 0.25f, 0.1f}, Vec3{0, -5, kLength / 2}, Vec3{0, 30, kLength - 0.1f}}) {
        for (const Vec3 side : {kRight, -kRight}) {
            const auto hit = Physics::Raycast(from, side, kInfinity, Layers::Mask({"Boundary"}));
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->distance, kHalfWidth, 0.01f);
        }
    }
}

TEST_F(Segments, FillTheirLengthBetweenWallsAndAreSolidExactlyWhereRoadIsDrawn) {
    for (const std::string theme : {"Meadow", "Desert", "Snow", "City", "Volcano", "Arena"}) {
        const auto paths = Resources::List("Entities/Map/" + theme, "json");
        EXPECT_THAT(paths, testing::Not(testing::IsEmpty())) << theme;
        for (const std::string& path : paths) {
            SCOPED_TRACE(path);
            Node& segment = Instantiate(path);
            Bounds bounds;
            for (const auto& renderer : segment.GetAllInChildren<MeshRenderer>()) bounds.Add(renderer->WorldBounds());
            // Segments are laid end to end, so one that is too short would leave a gap and one too
            // long would overlap the next.
            EXPECT_NEAR(bounds.min.z, 0, 0.02f);
            EXPECT_NEAR(bounds.max.z, kLength, 0.02f);
            ExpectSolidWhereDrawn(segment);
            ExpectWalled();
            segment.DestroyNow();
        }
    }
}

}  // namespace
}  // namespace engine
