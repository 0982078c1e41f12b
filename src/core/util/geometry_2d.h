#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/core.h"

namespace core {

/// Plane geometry on points, segments and closed polygons, reached as part of `VexaUtils`.
/// "Left" is as seen along a directed line, with y up. Angles are in degrees.
class Geometry2D {
public:
    using Polygon = std::vector<Vec2>;
    using Points = std::span<const Vec2>;

    /// Triangles in the plane z = 0.
    struct FlatMesh {
        std::vector<Vec3> vertices;
        std::vector<Vec2> uvs;
        std::vector<int> triangles;
    };
    /// One piece of a cut polygon.
    struct PolygonPointSet {
        Polygon Points;
        int Side = 0;  ///< +1 left of the cut, -1 right of it
    };

    // ---- Points and lines ----

    /// Positive when `to` lies counter-clockwise of `from`.
    static float CalcIncludedAngle2D(Vec2 from, Vec2 to);
    /// The foot of `point` strictly between the ends, and its distance, positive to the left; else false and zeros.
    static bool ClosestPointOnLine2D(Vec2 point, Vec2 start, Vec2 end, Vec2& retPoint, float& d);
    /// 0 on the line; otherwise its sign tells the side.
    static float IsPointOnLine2D(Vec2 point, Vec2 start, Vec2 end) {
        return static_cast<float>(mult(start, end, point));
    }
    /// (a - c) x (b - c).
    static double mult(Vec2 a, Vec2 b, Vec2 c);
    /// Of the endless lines p1 p2 and p3 p4. Not finite when they are parallel.
    static Vec2 CalcLineIntersection2D(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
    /// Touching counts.
    static bool IsLineSegmentIntersect(Vec2 aa, Vec2 bb, Vec2 cc, Vec2 dd);
    /// `precision` + 1 points along the curve.
    static std::vector<Vec3> BezierCurve(int precision, const std::vector<Vec3>& points);
    static std::vector<Vec3> BezierCurveWithArray(int precision, std::span<const Vec3> points);

    // ---- Polygons ----

    static bool IsPointInPoly2D(Vec2 point, Points poly);
    static float CalcTriangleArea2D(Vec2 p1, Vec2 p2, Vec2 p3);
    static float CalcPolygonArea2D(Points points);
    /// Rounds every corner; `range` 1 reaches the middle of its edges.
    static std::vector<Vec3> SmoothingPolygon2D(Points points, float range, int precision, bool cornerEquidistance);
    /// Drops the points whose triangle with their neighbours has an area below `optimization`.
    static Polygon OptimizePolygon2D(Points points, float optimization);
    /// Three indexes a triangle. False for fewer than three points.
    static bool Polygon2Triangles2D(Points points, std::vector<int>& triangles);
    static bool Polygon2Triangles2D(std::span<const Vec3> points, std::vector<int>& triangles);

    /// Cuts wherever the segment passes right through the polygon. False when it crosses no edge.
    static bool CutPolygon2D(Vec2 start, Vec2 end, Points points, std::vector<PolygonPointSet>& polygons);
    /// Cuts a strip away, and keeps the pieces larger than `minArea`. False unless both its edges cut.
    static bool CutPolygon2D(Vec2 start, Vec2 end, float cutLineWidth, float minArea, Points points,
                             std::vector<PolygonPointSet>& polygons);

    // ---- Outlines ----

    /// The left and right corner of a band of that width through three points; zeros for any other count.
    static void CalcThreePointsIntersection2D(float width, Vec2& up, Vec2& down, Points threePoints);
    /// A mitred band along a closed line. With `calcUv`, u runs along it in world units.
    static std::optional<FlatMesh> CalcPolygonOutlineBorder2D(Points linePoints, float width, bool calcUv);
    /// A square on every corner and a band on every edge.
    static FlatMesh CalcPolygonOutline(Points polygonPoints, float radius);
    /// Bands outside the edges that face the light.
    static std::optional<FlatMesh> CalcPolygonHighlightArea(Points points, Vec2 lightDirection, float width);

    // ---- Conversions ----

    /// Hue in degrees, -1 for black.
    static void RGB2HSV(Color color, float& h, float& s, float& v);
    static Color HSV2RGB(float h, float s, float v, float alpha);
    static Polygon V3sToV2s(std::span<const Vec3> points) { return {points.begin(), points.end()}; }
    static std::vector<Vec3> V2sToV3s(Points points);

private:
    /// Coordinates along a directed line (x) and to its left (y).
    struct LineFrame {
        LineFrame(Vec2 start, Vec2 end);
        Vec2 Left() const { return {-along.y, along.x}; }
        Vec2 ToLocal(Vec2 point) const { return {glm::dot(point - origin, along), glm::dot(point - origin, Left())}; }
        Vec2 ToWorld(Vec2 local) const { return origin + along * local.x + Left() * local.y; }

        Vec2 origin;
        Vec2 along;
    };

    /// The point `offset` places on from `index`, round the polygon.
    static Vec2 Around(Points points, size_t index, int offset) {
        return points[(index + points.size() + static_cast<size_t>(offset)) % points.size()];
    }
    static void SplitPolygon2Triangles2D(std::vector<int> ring, Points points, std::vector<int>& triangles);
};

}  // namespace core
