#include "core/util/geometry_2d.h"

namespace core {

Geometry2D::LineFrame::LineFrame(Vec2 start, Vec2 end) : origin(start), along(Normalized(end - start)) {
    if (along == Vec2()) along = {1, 0};
}

float Geometry2D::CalcIncludedAngle2D(Vec2 from, Vec2 to) {
    const float angle = Angle(Vec3(from, 0), Vec3(to, 0));
    return mult(from, to, {}) > 0 ? angle : -angle;
}

bool Geometry2D::ClosestPointOnLine2D(Vec2 point, Vec2 start, Vec2 end, Vec2& retPoint, float& d) {
    const LineFrame frame(start, end);
    const Vec2 local = frame.ToLocal(point);
    const bool between = local.x > 0 && local.x < frame.ToLocal(end).x;
    retPoint = between ? frame.ToWorld({local.x, 0}) : Vec2();
    d = between ? local.y : 0;
    return between;
}

double Geometry2D::mult(Vec2 a, Vec2 b, Vec2 c) {
    const glm::dvec2 first = a - c, second = b - c;
    return first.x * second.y - first.y * second.x;
}

Vec2 Geometry2D::CalcLineIntersection2D(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    return p1 + (p2 - p1) * static_cast<float>(mult(p3, p4, p1) / mult(p2 - p1, p4 - p3, {}));
}

bool Geometry2D::IsLineSegmentIntersect(Vec2 aa, Vec2 bb, Vec2 cc, Vec2 dd) {
    const Vec2 overlap = glm::min(glm::max(aa, bb), glm::max(cc, dd)) - glm::max(glm::min(aa, bb), glm::min(cc, dd));
    return overlap.x >= 0 && overlap.y >= 0 && mult(aa, bb, cc) * mult(aa, bb, dd) <= 0 &&
           mult(cc, dd, aa) * mult(cc, dd, bb) <= 0;
}

std::vector<Vec3> Geometry2D::BezierCurve(int precision, const std::vector<Vec3>& points) {
    return BezierCurveWithArray(precision, points);
}

std::vector<Vec3> Geometry2D::BezierCurveWithArray(int precision, std::span<const Vec3> points) {
    if (points.size() < 2) return {points.begin(), points.end()};
    const int steps = std::max(precision, 1);
    std::vector<Vec3> curve;
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        std::vector<Vec3> hull(points.begin(), points.end());
        for (; hull.size() > 1; hull.pop_back())
            for (size_t i = 0; i + 1 < hull.size(); ++i) hull[i] = Lerp(hull[i], hull[i + 1], t);
        curve.push_back(hull.front());
    }
    return curve;
}

void Geometry2D::RGB2HSV(Color color, float& h, float& s, float& v) {
    constexpr float kGrey = 0.001f;
    v = std::max({color.r, color.g, color.b});
    const float spread = v - std::min({color.r, color.g, color.b});
    s = v == 0 ? 0 : spread / v;
    if (spread <= kGrey) {
        h = v == 0 ? -1 : 0;
        return;
    }
    const float sector = v == color.r   ? (color.g - color.b) / spread
                         : v == color.g ? (color.b - color.r) / spread + 2
                                        : (color.r - color.g) / spread + 4;
    h = Repeat(sector * 60, 360);
}

Color Geometry2D::HSV2RGB(float h, float s, float v, float alpha) {
    const auto channel = [&](float offset) {
        const float sector = Repeat(offset + std::abs(h) / 60, 6);
        return Clamp01(v) * (1 - Clamp01(s) * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

std::vector<Vec3> Geometry2D::V2sToV3s(Points points) {
    std::vector<Vec3> lifted;
    for (const Vec2 point : points) lifted.emplace_back(point, 0);
    return lifted;
}

}  // namespace core
