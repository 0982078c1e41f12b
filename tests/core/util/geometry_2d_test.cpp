/*
 * Checks plane geometry against figures that can be worked out by hand: areas, cuts, outlines,
 * smoothing, lines and colour conversion. Two fixed polygons serve most cases, one with a point in
 * the middle of an edge and one that is concave. Meshes are judged by the area of their triangles
 * and cut pieces by side and area, so the tests do not depend on how a shape is divided up.
 */
#include "core/util/geometry_2d.h"

#include "support/engine_test.h"

namespace core {
namespace {

using G = Geometry2D;

const G::Polygon kSquare{{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}};  // with a point in the middle of an edge
// A block of 6 x 4 with a notch of 2 x 3 cut from the top: 24 - 6 = 18.
const G::Polygon kCup{{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 1}, {2, 1}, {2, 4}, {0, 4}};

float Area(const G::FlatMesh& mesh) {
    float area = 0;
    for (size_t i = 0; i < mesh.triangles.size(); i += 3)
        area += G::CalcTriangleArea2D(mesh.vertices.at(mesh.triangles[i]), mesh.vertices.at(mesh.triangles[i + 1]),
                                      mesh.vertices.at(mesh.triangles[i + 2]));
    return area;
}

// Rounded and sorted, so neither small float errors nor the order of the pieces matters.
std::vector<std::pair<int, float>> SidesAndAreas(const std::vector<G::PolygonPointSet>& pieces) {
    std::vector<std::pair<int, float>> found;
    for (const auto& piece : pieces) found.emplace_back(piece.Side, std::round(G::CalcPolygonArea2D(piece.Points)));
    std::ranges::sort(found);
    return found;
}

TEST(Polygons, TrianglesCoverExactlyThePolygon) {
    RandomSource random;
    for (int round = 0; round < 200; ++round) {
        // The angles rise evenly and only the radius is random, so the outline winds once around
        // the origin and never crosses itself. That makes the signed sum below its true area.
        G::Polygon star;
        for (int i = 0; i < 14; ++i)
            star.push_back(Vec2(std::cos(i * kPi / 7), std::sin(i * kPi / 7)) * random.Range(1.f, 9.f));
        double shoelace = 0;
        for (size_t i = 0; i < star.size(); ++i) shoelace += G::mult(star[i], star[(i + 1) % star.size()], {}) / 2;
        ASSERT_NEAR(G::CalcPolygonArea2D(star), shoelace, 1e-3);
    }
    EXPECT_EQ(G::CalcPolygonArea2D(kSquare), 16);
    EXPECT_EQ(G::CalcPolygonArea2D(kCup), 18);
    EXPECT_FALSE(G::IsPointInPoly2D({3, 3}, kCup));
}

TEST(Polygons, FallApartOnlyWhereACutGetsThrough) {
    using Pieces = std::vector<std::pair<int, float>>;
    std::vector<G::PolygonPointSet> pieces;
    // Each prong loses the part above y = 3, which is 2 x 1, and 14 of the 18 remain below.
    ASSERT_TRUE(G::CutPolygon2D({-1, 3}, {7, 3}, kCup, pieces));
    EXPECT_EQ(SidesAndAreas(pieces), (Pieces{{-1, 14}, {1, 2}, {1, 2}}));
    // This cut starts inside the left prong, so it does not get through there and only the right
    // tip falls off.
    ASSERT_TRUE(G::CutPolygon2D({1, 3}, {7, 3}, kCup, pieces));
    EXPECT_EQ(SidesAndAreas(pieces), (Pieces{{-1, 16}, {1, 2}}));
    // A cut of width 1 removes the band from y = 2 to 3. Below it remain 6 + 2 + 2 = 10; the tips
    // of area 2 are under the minimum of 3 and are dropped.
    ASSERT_TRUE(G::CutPolygon2D({-1, 2.5f}, {7, 2.5f}, 1, 3, kCup, pieces));
    EXPECT_EQ(SidesAndAreas(pieces), (Pieces{{-1, 10}}));
    EXPECT_FALSE(G::CutPolygon2D({-1, 5}, {7, 5}, kCup, pieces));
}

TEST(Polygons, AreOutlinedSimplifiedAndSmoothedDespiteCollinearPoints) {
    // The border is centred on the edge: a square of side 5 less one of side 3 gives 25 - 9 = 16.
    for (const bool withUv : {false, true})
        EXPECT_NEAR(Area(*G::CalcPolygonOutlineBorder2D(kSquare, 1, withUv)), 16, 1e-4);
    EXPECT_NEAR(Area(G::CalcPolygonOutline(kSquare, 0.5f)), 5 + 16, 1e-4);
    EXPECT_NEAR(Area(*G::CalcPolygonHighlightArea(kSquare, {1, 1}, std::sqrt(2.f))), 8, 1e-4);
    EXPECT_EQ(G::OptimizePolygon2D(kSquare, 0), kSquare);
    EXPECT_EQ(G::OptimizePolygon2D(kSquare, 0.1f), (G::Polygon{{0, 0}, {4, 0}, {4, 4}, {0, 4}}));
    // The corner at the origin becomes a curve between (0, 1) and (1, 0). Its midpoint is a
    // quarter of each, as the corner itself adds nothing.
    EXPECT_THAT(G::SmoothingPolygon2D(kSquare, 1, 2, true)[1], IsNear(Vec3(0.25f, 0.25f, 0), 1e-5f));
}

TEST(Lines, MeetAndMeasureToTheirLeft) {
    Vec2 foot;
    float distance = 0;
    // The line runs upwards, so a point at negative x is on its left and its distance is positive.
    EXPECT_TRUE(G::ClosestPointOnLine2D({-2, 1}, {0, 0}, {0, 4}, foot, distance));
    EXPECT_EQ(Vec3(foot, distance), Vec3(0, 1, 2));
    EXPECT_FALSE(G::ClosestPointOnLine2D({-2, 4}, {0, 0}, {0, 4}, foot, distance));
    // Lines, not segments: they meet at (2, 2), beyond the points given for either.
    EXPECT_EQ(G::CalcLineIntersection2D({0, 0}, {1, 1}, {0, 4}, {1, 3}), Vec2(2, 2));
    EXPECT_TRUE(G::IsLineSegmentIntersect({0, 0}, {2, 0}, {1, 0}, {1, 3}));
    EXPECT_FALSE(G::IsLineSegmentIntersect({0, 0}, {2, 0}, {3, 0}, {4, 0}));
    EXPECT_NEAR(G::CalcIncludedAngle2D({1, 0}, {0, -1}), -90, 1e-4);
}

TEST(Hues, SurviveTheRoundTrip) {
    // Black and white have no hue of their own, yet must come back unchanged.
    for (const Color color : {Color{1, 0.5f, 0}, Color{0.2f, 0.8f, 0.4f}, Color{0.5f, 0.1f, 0.9f}, kBlack, kWhite}) {
        float h = 0, s = 0, v = 0;
        G::RGB2HSV(color, h, s, v);
        const Color error = G::HSV2RGB(h, s, v, 1) - color;
        EXPECT_LT(Length(Vec3(error.r, error.g, error.b)), 1e-5f) << h;
    }
}

}  // namespace
}  // namespace core
