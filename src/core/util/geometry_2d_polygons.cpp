#include <numeric>

#include "core/util/geometry_2d.h"

namespace core {
namespace {

/// A point of the ring that a cut takes apart.
struct PolygonCutPoint {
    Vec2 pos;
    Vec2 invPos;  ///< in the cut line's frame
    size_t next = 0;
};
using Ring = std::vector<size_t>;

bool HasPolygonCutPointInList(size_t point, const std::vector<Ring>& rings) {
    return std::ranges::any_of(rings, [&](const Ring& ring) { return std::ranges::find(ring, point) != ring.end(); });
}

/// Puts a new point into the ring right after `point`, and returns it.
size_t InsertAfter(std::vector<PolygonCutPoint>& ring, size_t point, Vec2 pos, Vec2 invPos) {
    ring.push_back({pos, invPos, ring[point].next});
    return ring[point].next = ring.size() - 1;
}

std::vector<Geometry2D::PolygonPointSet> CollectPieces(const std::vector<PolygonCutPoint>& points) {
    std::vector<Ring> rings;
    std::vector<Geometry2D::PolygonPointSet> pieces;
    for (size_t first = 0; first < points.size(); ++first) {
        if (HasPolygonCutPointInList(first, rings)) continue;
        Ring& ring = rings.emplace_back();
        Geometry2D::PolygonPointSet& piece = pieces.emplace_back();
        for (size_t at = first; ring.empty() || at != first; at = points[at].next) {
            ring.push_back(at);
            piece.Points.push_back(points[at].pos);
            if (piece.Side == 0) piece.Side = static_cast<int>(glm::sign(points[at].invPos.y));
        }
    }
    return pieces;
}

}  // namespace

bool Geometry2D::IsPointInPoly2D(Vec2 point, Points poly) {
    bool inside = false;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 a = poly[i], b = Around(poly, i, -1);
        if ((a.y > point.y) != (b.y > point.y) && point.x > a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

float Geometry2D::CalcTriangleArea2D(Vec2 p1, Vec2 p2, Vec2 p3) {
    return static_cast<float>(std::abs(mult(p1, p2, p3)) / 2);
}

float Geometry2D::CalcPolygonArea2D(Points points) {
    std::vector<int> triangles;
    Polygon2Triangles2D(points, triangles);
    float area = 0;
    for (size_t i = 0; i < triangles.size(); i += 3)
        area += CalcTriangleArea2D(points[triangles[i]], points[triangles[i + 1]], points[triangles[i + 2]]);
    return area;
}

std::vector<Vec3> Geometry2D::SmoothingPolygon2D(Points points, float range, int precision, bool cornerEquidistance) {
    std::vector<Vec3> smooth;
    for (size_t i = 0; i < points.size(); ++i) {
        Vec2 back = (Around(points, i, -1) - points[i]) * (Clamp01(range) / 2);
        Vec2 ahead = (Around(points, i, 1) - points[i]) * (Clamp01(range) / 2);
        if (cornerEquidistance) {
            const float reach = std::min(Length(back), Length(ahead));
            back = Normalized(back) * reach;
            ahead = Normalized(ahead) * reach;
        }
        const std::array hull{points[i] + back, points[i], points[i] + ahead};
        std::ranges::copy(BezierCurve(precision, V2sToV3s(hull)), std::back_inserter(smooth));
    }
    return smooth;
}

Geometry2D::Polygon Geometry2D::OptimizePolygon2D(Points points, float optimization) {
    Polygon ring(points.begin(), points.end());
    for (size_t at = 0; at < ring.size();) {
        if (CalcTriangleArea2D(ring[at], Around(ring, at, 1), Around(ring, at, 2)) >= optimization) {
            ++at;
        } else if (at + 1 < ring.size()) {
            ring.erase(ring.begin() + static_cast<ptrdiff_t>(at) + 1);
        } else {  // The first point goes, which ends the walk; the result starts where it stands.
            ring.front() = ring.back();
            ring.pop_back();
        }
    }
    return ring;
}

bool Geometry2D::Polygon2Triangles2D(Points points, std::vector<int>& triangles) {
    triangles.clear();
    if (points.size() < 3) return false;
    std::vector<int> ring(points.size());
    std::iota(ring.begin(), ring.end(), 0);
    SplitPolygon2Triangles2D(std::move(ring), points, triangles);
    return true;
}

bool Geometry2D::Polygon2Triangles2D(std::span<const Vec3> points, std::vector<int>& triangles) {
    return Polygon2Triangles2D(V3sToV2s(points), triangles);
}

void Geometry2D::SplitPolygon2Triangles2D(std::vector<int> ring, Points points, std::vector<int>& triangles) {
    while (ring.size() > 3) {
        // The leftmost corner is always convex. Cut it off, unless another point reaches into it.
        std::ranges::rotate(ring, std::ranges::min_element(ring, {}, [&](int index) { return points[index].x; }));
        const std::array corner{points[ring[0]], points[ring[1]], points[ring.back()]};
        // Only the point that reaches in deepest is sure to see the corner; the nearest may lie behind an edge.
        auto deepest = ring.end();
        double depth = -1;
        for (auto other = ring.begin() + 2; other != ring.end() - 1; ++other) {
            const Vec2 point = points[*other];
            const double reach = std::abs(mult(corner[1], corner[2], point));
            const bool onBase = reach == 0 && glm::dot(corner[1] - point, corner[2] - point) < 0;
            if (reach <= depth || !(onBase || IsPointInPoly2D(point, corner))) continue;
            deepest = other;
            depth = reach;
        }
        if (deepest == ring.end()) {
            triangles.insert(triangles.end(), {ring[0], ring[1], ring.back()});
            ring.erase(ring.begin());
        } else {
            SplitPolygon2Triangles2D({ring.begin(), deepest + 1}, points, triangles);
            ring.erase(ring.begin() + 1, deepest);
        }
    }
    triangles.insert(triangles.end(), ring.begin(), ring.end());
}

bool Geometry2D::CutPolygon2D(Vec2 start, Vec2 end, Points points, std::vector<PolygonPointSet>& polygons) {
    polygons.clear();
    if (points.size() < 3) return false;
    const LineFrame frame(start, end);
    std::vector<PolygonCutPoint> ring;
    ring.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        ring.push_back({points[i], frame.ToLocal(points[i]), (i + 1) % points.size()});

    std::multimap<float, size_t> crossings;  // how far along the cut, and the point that begins the edge
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vec2 from = ring[i].invPos, to = ring[ring[i].next].invPos;
        if ((from.y > 0) == (to.y > 0)) continue;
        const float x = Lerp(from.x, to.x, from.y / (from.y - to.y));
        if (x > 0 && x < Length(end - start)) crossings.emplace(x, i);
    }
    if (crossings.empty()) return false;
    // A cut that begins or ends inside does not get through there.
    if (IsPointInPoly2D(start, points)) crossings.erase(crossings.begin());
    if (crossings.size() % 2 == 1) crossings.erase(std::prev(crossings.end()));

    std::vector<size_t> ends;
    for (const auto& [x, edge] : crossings) {
        const Vec2 local(x, 0);
        ends.push_back(InsertAfter(ring, edge, frame.ToWorld(local), local));
        InsertAfter(ring, ends.back(), frame.ToWorld(local), local);
    }
    for (size_t i = 0; i < ends.size(); i += 2) std::swap(ring[ends[i]].next, ring[ends[i + 1]].next);
    polygons = CollectPieces(ring);
    return true;
}

bool Geometry2D::CutPolygon2D(Vec2 start, Vec2 end, float cutLineWidth, float minArea, Points points,
                              std::vector<PolygonPointSet>& polygons) {
    polygons.clear();
    std::vector<PolygonPointSet> kept, pieces;
    for (const int side : {1, -1}) {
        const Vec2 offset = LineFrame(start, end).Left() * (static_cast<float>(side) * cutLineWidth / 2);
        if (!CutPolygon2D(start + offset, end + offset, points, pieces)) return false;
        std::ranges::copy_if(pieces, std::back_inserter(kept), [&](const PolygonPointSet& piece) {
            return piece.Side == side && CalcPolygonArea2D(piece.Points) > minArea;
        });
    }
    polygons = std::move(kept);
    return true;
}

}  // namespace core
