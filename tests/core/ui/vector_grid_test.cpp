/*
 * Checks a spring grid from a single push up to its mesh, and one spring on its own. The fixture
 * builds a grid from JSON fields at x = 10, so world and local positions differ, and runs frames
 * before handing it out. Forces first change the acceleration of the points; the next update turns
 * that into velocity, position and mesh vertices.
 */
#include "core/ui/vector_grid.h"

#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace core {
namespace {

class SpringGrid : public EngineTest {
protected:
    SpringGrid() { core::RegisterComponents(); }

    VectorGrid& Grid(std::string_view fields) {
        Node& node = Build(fmt::format(R"({{"position": [10, 0, 0], "components": {{"VectorGrid": {}}}}})", fields));
        Frames();
        return *node.Get<VectorGrid>();
    }
    static const Mesh& MeshOf(const VectorGrid& grid) { return *grid.Get<MeshRenderer>()->mesh; }
};

TEST_F(SpringGrid, APushFadesWithDistanceAndLeavesThePointAtItsRadiusAlone) {
    VectorGrid& grid = Grid(R"({"m_GridWidth": 6, "m_GridHeight": 6, "m_GridScale": 1, "m_VectorGridPointMass": 2})");
    // The force fades linearly to the radius: at distance 1 of 2 half of 0.4 is left, and mass 2
    // makes that 0.1. The colour goes halfway from white to red by the same measure. Point (3, 3)
    // lies right under the push, where there is no direction to push in.
    grid.AddGridForce({10, 0, 0}, 0.4f, 2, {1, 0, 0, 0}, true);
    EXPECT_EQ(grid.Point(3, 3).m_Acceleration, kZero);
    EXPECT_THAT(grid.Point(4, 3).m_Acceleration, IsNear(Vec3(0.1f, 0, 0), 1e-6f));
    EXPECT_EQ(grid.Point(4, 3).m_TargetColor, (Color{1, 0.5f, 0.5f, 1}));
    EXPECT_EQ(grid.Point(5, 3).m_Damping, grid.m_VelocityDamping);

    Frames();
    // Vertices are stored column by column, hence x * 6 + y. The position moves by the full 0.1,
    // and only afterwards is the velocity damped by 0.98 and 0.6.
    EXPECT_THAT(MeshOf(grid).vertices[4 * 6 + 3].position, IsNear(Vec3(1.1f, 0, 0), 1e-6f));
    EXPECT_FLOAT_EQ(MeshOf(grid).vertices[4 * 6 + 3].color.g, 0.95f);
    EXPECT_FLOAT_EQ(grid.Point(4, 3).m_Velocity.x, 0.1f * 0.98f * 0.6f);
}

TEST_F(SpringGrid, AnEmitterDentsItWithinClampedEdgesAndItSpringsBack) {
    VectorGrid& grid = Grid(R"({"m_GridWidth": 7, "m_GridHeight": 7, "m_ClampEdges": true})");
    // As a child without a position of its own, the emitter sits on the middle point (3, 3).
    Node& emitter = Build(R"({"components": {"VectorGridForce":
        {"m_Directional": true, "m_ForceDirection": [0, 0, 1], "m_ForceScale": 0.02, "m_Radius": 5}}})",
                          grid.GetNode());
    emitter.Get<VectorGridForce>()->m_VectorGrid = grid;
    Frames(30);
    EXPECT_GT(grid.Point(3, 3).m_Position.z, 0.1f);
    EXPECT_EQ(grid.Point(0, 3).m_Position, grid.Point(0, 3).m_OriginalPosition);

    emitter.Destroy();
    Frames(1500);
    EXPECT_NEAR(grid.Point(3, 3).m_Position.z, 0, 0.005f);
    // An exact zero, so a velocity that has become tiny must be set to rest and not merely shrink.
    EXPECT_EQ(grid.Point(3, 3).m_Velocity, kZero);
}

TEST(GridSprings, PullButNeverPush) {
    // The points start 1 apart, which is the rest length. At distance 3 the stretch of 2 times the
    // stiffness 0.5 pulls with 1; at 0.5 the spring is slack.
    for (auto [distance, pull] : {std::pair{0.5f, 0.f}, {3.f, 1.f}}) {
        VectorGridPoint left, right;
        left.Init(kZero, 1, 1);
        right.Init(kRight, 1, 1);
        left.ConnectTo(right, VectorGridSpring::GridSpringType::Right, 0.5f, 0, 1);
        right.m_Position.x = distance;
        left.UpdateSprings();
        EXPECT_NEAR(left.m_Acceleration.x, pull, 0.002f);
        EXPECT_EQ(right.m_Acceleration, -left.m_Acceleration);
    }
}

TEST_F(SpringGrid, ANewSizeRebuildsItAndDegenerateOnesStayFinite) {
    VectorGrid& grid = Grid(R"({"m_LooseSpringInterval": 0})");
    // The default is 16 x 16 points, so 15 x 15 squares of two triangles with three indices each.
    EXPECT_EQ(MeshOf(grid).indices.size(), 15 * 15 * 6);
    // A single column has no squares and no neighbour to the side, so normals and texture
    // coordinates must cope with a zero extent.
    grid.m_GridWidth = 1;
    grid.m_CalculateNormals = true;
    Frames();
    grid.AddGridForce(grid.GetNode().TransformPoint(grid.Point(0, 4).m_Position), 0.01f, 1, kWhite, false);
    Frames(10);
    ASSERT_EQ(MeshOf(grid).vertices.size(), 16);
    for (const Vertex& vertex : MeshOf(grid).vertices)
        EXPECT_TRUE(std::isfinite(Length(vertex.position) + Length(vertex.uv) + Length(vertex.normal)));
}

}  // namespace
}  // namespace core
