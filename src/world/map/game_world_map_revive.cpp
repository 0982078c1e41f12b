// Finding a place for the player's new car.

#include "engine/physics/physics.h"
#include "world/elements/hazards.h"
#include "world/map/game_world_map.h"
#include "world/map/game_world_utils.h"

namespace world {
namespace {

constexpr float kHalfCarWidth = 1.2f, kHalfCarLength = 3;
constexpr float kCarClearance = 2 * kHalfCarLength;  // to the middle of an AI car
constexpr float kUnevenness = 0.1f;                  // on any more of a slope the waiting car would roll away
constexpr int kRunUp = 30;                           // from a standstill, enough to jump a gap or to steer round a rock

/// The topmost obstacle or hazard that a car put down there would meet.
std::optional<CastHit> ObstacleAt(float x, float z) {
    constexpr float kOverhead = 20;
    return Physics::BoxCast({x, kOverhead, z}, {kHalfCarWidth, 1, kHalfCarLength}, -kUp, kOverhead,
                            MaskOf(GameWorldUtils::Layer_Obstacle));
}

/// The height of the road, where it is level under the whole car and no obstacle is on it. Along its sides only rising
/// ground counts, such as the foot of a jump board that would tip it: a car may stand at the edge of the road.
std::optional<float> FreeGround(float x, float z) {
    const auto height = GameWorldUtils::RoadHeight(x, z);
    if (!height || ObstacleAt(x, z)) return std::nullopt;
    for (const float end : {z - kHalfCarLength, z + kHalfCarLength})
        if (std::abs(GameWorldUtils::RoadHeight(x, end).value_or(kInfinity) - *height) > kUnevenness)
            return std::nullopt;
    for (const float side : {x - kHalfCarWidth, x + kHalfCarWidth})
        for (const float along : {z - kHalfCarLength, z, z + kHalfCarLength})
            if (GameWorldUtils::RoadHeight(side, along).value_or(-kInfinity) - *height > kUnevenness)
                return std::nullopt;
    return height;
}

bool IsDeadly(float x, float z) {
    if (!GameWorldUtils::RoadHeight(x, z)) return true;
    const auto hit = ObstacleAt(x, z);
    return hit && hit->collider->GetNode().GetInParents<MapElementCliff>();
}

bool HasRunUp(float x, float z) {
    for (int ahead = 1; ahead <= kRunUp; ++ahead)
        if (IsDeadly(x, z + static_cast<float>(ahead))) return false;
    return true;
}

}  // namespace

Vec3 GameWorldMap::FindRevivePoint(Vec3 wreck) const {
    for (int ahead = 0; ahead < ToInt(mCycleMapFillLength - wreck.z); ++ahead) {
        const float z = wreck.z + static_cast<float>(ahead);
        const auto height = FreeGround(wreck.x, z);
        if (!height) continue;
        const Vec3 place{wreck.x, *height, z};
        if (GetOneAreaCar(place, kCarClearance * kCarClearance).empty() && HasRunUp(wreck.x, z)) return place;
    }
    return wreck;
}

}  // namespace world
