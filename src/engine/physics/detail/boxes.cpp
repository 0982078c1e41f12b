#include "engine/physics/detail/boxes.h"

namespace engine::detail {
namespace {

/// Cuts the passage down to where `offset` + t × `speed` is within `reach` of 0. Returns whether any of it is left.
bool Narrow(Passage& passage, const btVector3& axis, float offset, float speed, float reach) {
    if (speed == 0) return std::abs(offset) <= reach;
    const float front = std::copysign(reach, speed);
    if (const float enter = (-front - offset) / speed; enter > passage.enter) {
        passage.enter = enter;
        passage.normal = speed > 0 ? -axis : axis;
    }
    passage.leave = std::min(passage.leave, (front - offset) / speed);
    return passage.enter <= passage.leave;
}

btVector3 ClampedTo(const btVector3& halfSize, btVector3 point) {
    point.setMin(halfSize);
    point.setMax(-halfSize);
    return point;
}

}  // namespace

std::optional<Passage> RayThroughBox(const btVector3& low, const btVector3& high, const btVector3& origin,
                                     const btVector3& direction) {
    const btVector3 offset = origin - (low + high) / 2, reach = (high - low) / 2;
    Passage passage;
    for (int i = 0; i < 3; ++i)
        if (!Narrow(passage, btMatrix3x3::getIdentity()[i], offset[i], direction[i], reach[i])) return std::nullopt;
    return passage;
}

std::optional<Passage> BoxThroughBox(const btVector3& fixedHalfSize, const btVector3& halfSize, const btTransform& pose,
                                     const btVector3& direction, float reach) {
    Passage passage;
    const auto meetAcross = [&](btVector3 axis) {
        constexpr float kParallel = 1e-4f;
        if (axis.length2() < kParallel) return true;
        axis.normalize();
        const float across = fixedHalfSize.dot(axis.absolute()) + halfSize.dot((axis * pose.getBasis()).absolute());
        // Each axis can only put the start of the passage later.
        return Narrow(passage, axis, axis.dot(pose.getOrigin()), axis.dot(direction), across) && passage.enter <= reach;
    };
    // Two boxes that are apart have a gap across one of their faces, or across a pair of their edges.
    const btMatrix3x3& fixedAxes = btMatrix3x3::getIdentity();
    for (int i = 0; i < 3; ++i) {
        if (!meetAcross(fixedAxes[i]) || !meetAcross(pose.getBasis().getColumn(i))) return std::nullopt;
        for (int j = 0; j < 3; ++j)
            if (!meetAcross(fixedAxes[i].cross(pose.getBasis().getColumn(j)))) return std::nullopt;
    }
    return passage;
}

btVector3 TouchingPoint(const btVector3& fixedHalfSize, const btVector3& halfSize, const btTransform& pose) {
    // The nearest point of each box to the last one found on the other, in turn.
    constexpr int kRounds = 8;
    btVector3 point = ClampedTo(fixedHalfSize, pose.getOrigin());
    for (int i = 0; i < kRounds; ++i) point = ClampedTo(fixedHalfSize, pose(ClampedTo(halfSize, pose.invXform(point))));
    return point;
}

}  // namespace engine::detail
