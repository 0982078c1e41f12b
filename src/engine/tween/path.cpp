/*
 * Turns waypoints into a chain of straight pieces and keeps the running length at each joint, so
 * that equal shares cover equal lengths. The constructor fills both lists through `Extend`, curved
 * or not. `PointAt` searches them, and `DirectionAt` compares two results of `PointAt`.
 */
#include "engine/tween/path.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPiecesPerCurve = 16;
constexpr float kDirectionReach = 0.01f;  // share of the length over which a corner is turned

/// Between `from` and `to`, on the Catmull-Rom curve through all four.
Vec3 OnCurve(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 leaving = (to - before) / 2.f;
    const Vec3 arriving = (after - from) / 2.f;
    const Vec3 chord = to - from;
    return from + t * (leaving + t * (3.f * chord - 2.f * leaving - arriving + t * (leaving + arriving - 2.f * chord)));
}

}  // namespace

Path::Path(const std::vector<Vec3>& points, bool curved) : mPoints{points.front()}, mDistances{0} {
    for (size_t i = 1; i < points.size(); ++i) {
        // At either end of the path the end point itself stands in for the neighbour that is not
        // there.
        const Vec3 before = points[i < 2 ? 0 : i - 2];
        const Vec3 after = points[std::min(i + 1, points.size() - 1)];
        for (int piece = 1; curved && piece < kPiecesPerCurve; ++piece)
            Extend(OnCurve(before, points[i - 1], points[i], after, static_cast<float>(piece) / kPiecesPerCurve));
        Extend(points[i]);
    }
}

void Path::Extend(Vec3 point) {
    mDistances.push_back(mDistances.back() + Distance(mPoints.back(), point));
    mPoints.push_back(point);
}

Vec3 Path::PointAt(float share) const {
    const float distance = Clamp01(share) * mDistances.back();
    // The first joint beyond `distance`, which skips joints at equal distances, so the piece
    // always has a length to divide by. With distances 0, 3 and 7, share 0.5 gives 3.5: `next` is
    // 2, an eighth of the way along that piece.
    const size_t next = std::ranges::upper_bound(mDistances, distance) - mDistances.begin();
    if (next == mPoints.size()) return mPoints.back();
    return Lerp(mPoints[next - 1], mPoints[next], InverseLerp(mDistances[next - 1], mDistances[next], distance));
}

Vec3 Path::DirectionAt(float share) const {
    return Normalized(PointAt(share + kDirectionReach) - PointAt(share - kDirectionReach));
}

}  // namespace engine
