#pragma once

#include "engine/base/math.h"

namespace engine {

/// Where a picture is taken from. The default looks along +z and leaves positions as they are.
struct CameraView {
    /// The world starts to curve this far ahead of the camera.
    static constexpr float kStraightDistance = 20;

    Mat4 viewProjection{1};
    Vec3 position;
    Quat rotation = kIdentity;
    bool perspective = false;
    /// How far the world bends to the right and drops, for each squared unit along the road.
    Vec2 curve;

    /// Where the curved world shows a point. The vertex shader does the same.
    Vec3 Bend(Vec3 point) const;
    /// False only when nothing of the box can be in the picture.
    bool MaySee(const Bounds& bounds) const;
};

}  // namespace engine
