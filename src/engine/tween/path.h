#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A line through points, addressed by the share of its length.
class Path {
public:
    /// At least one point. Curved, it passes through them without a corner.
    Path(const std::vector<Vec3>& points, bool curved);

    Vec3 PointAt(float share) const;
    /// Zero on a path of no length.
    Vec3 DirectionAt(float share) const;

private:
    void Extend(Vec3 point);

    std::vector<Vec3> mPoints;
    std::vector<float> mDistances;  // from the start to each point
};

}  // namespace engine
