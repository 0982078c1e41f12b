/*
 * Applies the world's curve to points and tests boxes against the view.
 */
#include "engine/render/camera_view.h"

#include <glm/gtc/matrix_access.hpp>

namespace engine {

Vec3 CameraView::Bend(Vec3 point) const {
    // The distance runs along the world's z, not the camera's direction. A point 30 ahead is 10
    // past the straight part, so it shifts by 100 times the curve.
    const float ahead = std::max(point.z - position.z - kStraightDistance, 0.f);
    return point + Vec3(curve.x, -curve.y, 0) * (ahead * ahead);
}

bool CameraView::MaySee(const Bounds& bounds) const {
    if (bounds.Empty()) return false;
    const Vec3 nearShift = Bend(bounds.min) - bounds.min, farShift = Bend(bounds.max) - bounds.max;
    // The shift only grows with z, so those of the two corners bound it for the whole box.
    const Vec3 low = bounds.min + glm::min(nearShift, farShift), high = bounds.max + glm::max(nearShift, farShift);
    const Vec3 center = (low + high) * 0.5f, reach = (high - low) * 0.5f;
    const Vec4 w = glm::row(viewProjection, 3);
    for (int axis = 0; axis < 3; ++axis) {
        const Vec4 row = glm::row(viewProjection, axis);
        // Each plane is a sum or difference of matrix rows. The box is outside if even its corner
        // farthest along the plane's normal is behind; only the sign counts, so nothing is
        // normalized.
        for (const Vec4& plane : {w + row, w - row})
            if (Dot(plane, center) + plane.w + Dot(glm::abs(Vec3(plane)), reach) < 0) return false;
    }
    return true;
}

}  // namespace engine
