#include "core/util/geometry_2d.h"

namespace core {
namespace {

using Quad = std::array<Vec2, 4>;
using QuadTriangles = std::array<int, 6>;

constexpr Vec2 kUpUv{0.5f, 1};
constexpr Vec2 kDownUv{0.5f, 0};

void AddTriangles(Geometry2D::FlatMesh& mesh, int first, const QuadTriangles& triangles) {
    for (const int corner : triangles) mesh.triangles.push_back(first + corner);
}

void AddQuad(Geometry2D::FlatMesh& mesh, const Quad& corners, const Quad& uvs, const QuadTriangles& triangles) {
    AddTriangles(mesh, static_cast<int>(mesh.vertices.size()), triangles);
    for (const Vec2 corner : corners) mesh.vertices.emplace_back(corner, 0);
    mesh.uvs.insert(mesh.uvs.end(), uvs.begin(), uvs.end());
}

}  // namespace

void Geometry2D::CalcThreePointsIntersection2D(float width, Vec2& up, Vec2& down, Points threePoints) {
    up = down = {};
    if (threePoints.size() != 3) return;
    const Vec2 corner = threePoints[1];
    const Vec2 before = LineFrame(threePoints[0], corner).Left(), after = LineFrame(corner, threePoints[2]).Left();
    // Where the two shifted lines meet. This form holds on a straight line too; one that doubles back is cut square.
    const float agreement = 1 + glm::dot(before, after);
    const Vec2 mitre = (agreement > 1e-6f ? (before + after) / agreement : before) * (width / 2);
    up = corner + mitre;
    down = corner - mitre;
}

std::optional<Geometry2D::FlatMesh> Geometry2D::CalcPolygonOutlineBorder2D(Points linePoints, float width,
                                                                           bool calcUv) {
    constexpr QuadTriangles kStrip{0, 1, 2, 1, 2, 3};
    if (linePoints.size() < 3) return std::nullopt;
    Polygon ups(linePoints.size()), downs(linePoints.size());
    for (size_t i = 0; i < linePoints.size(); ++i)
        CalcThreePointsIntersection2D(width, ups[i], downs[i],
                                      std::array{Around(linePoints, i, -1), linePoints[i], Around(linePoints, i, 1)});

    FlatMesh mesh;
    if (!calcUv) {
        for (size_t i = 0; i < linePoints.size(); ++i) {
            mesh.vertices.insert(mesh.vertices.end(), {Vec3(ups[i], 0), Vec3(downs[i], 0)});
            mesh.uvs.insert(mesh.uvs.end(), {kUpUv, kDownUv});
        }
        const int count = static_cast<int>(mesh.vertices.size());
        for (int first = 0; first + 2 < count; first += 2) AddTriangles(mesh, first, kStrip);
        AddTriangles(mesh, 0, {0, 1, count - 2, 1, count - 1, count - 2});
        return mesh;
    }

    float travelled = 0;
    for (size_t i = 0; i < linePoints.size(); ++i) {
        const LineFrame edge(linePoints[i], Around(linePoints, i, 1));
        const Quad corners{ups[i], downs[i], Around(ups, i, 1), Around(downs, i, 1)};
        Quad uvs;
        for (size_t k = 0; k < uvs.size(); ++k) uvs[k] = {travelled + edge.ToLocal(corners[k]).x, k % 2 == 0 ? 1 : 0};
        AddQuad(mesh, corners, uvs, kStrip);
        travelled += Length(Around(linePoints, i, 1) - linePoints[i]);
    }
    return mesh;
}

Geometry2D::FlatMesh Geometry2D::CalcPolygonOutline(Points polygonPoints, float radius) {
    FlatMesh mesh;
    const Vec2 rising(radius, radius), falling(radius, -radius);
    for (const Vec2 point : polygonPoints)
        AddQuad(mesh, {point - rising, point + falling, point + rising, point - falling},
                {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}, {0, 2, 1, 0, 3, 2});
    for (size_t i = 0; i < polygonPoints.size(); ++i) {
        const Vec2 from = polygonPoints[i], to = Around(polygonPoints, i, 1);
        const Vec2 left = LineFrame(from, to).Left() * radius;
        AddQuad(mesh, {from + left, to + left, from - left, to - left}, {kUpUv, kUpUv, kDownUv, kDownUv},
                {0, 1, 2, 1, 3, 2});
    }
    return mesh;
}

std::optional<Geometry2D::FlatMesh> Geometry2D::CalcPolygonHighlightArea(Points points, Vec2 lightDirection,
                                                                         float width) {
    constexpr float kProbe = 0.001f;
    const Vec2 toLight = -LineFrame({}, lightDirection).along;
    FlatMesh mesh;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = points[i], to = Around(points, i, 1);
        if (IsPointInPoly2D((from + to) / 2.f + toLight * kProbe, points)) continue;
        AddQuad(mesh, {to, from, from + toLight * width, to + toLight * width}, {kDownUv, kDownUv, kUpUv, kUpUv},
                {0, 1, 2, 0, 2, 3});
    }
    return mesh.vertices.empty() ? std::nullopt : std::optional(mesh);
}

}  // namespace core
