#pragma once

#include <optional>

#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "world/world.h"

namespace world {

class GameWorldUtils {
public:
    // As in "Settings/Layers".
    static constexpr int Layer_Road = 8;
    static constexpr int Layer_Boundary = 9;
    static constexpr int Layer_MeleeWeapon = 15;
    static constexpr int Layer_AccelerationRibbon = 18;
    static constexpr int Layer_SlowZone = 19;
    static constexpr int Layer_Obstacle = 20;

    /// Of the world-space box around the active meshes at and below the node; zero when there are none.
    static Vec3 CalcMapSegmentSize(const Node& object);
    static int CalcMapSegmentLength(const Node& object);

    /// The top of the road, or of a ramp on it, at that x and z of the world. None at a hole.
    static std::optional<float> RoadHeight(float x, float z);

    /// The scenery's shadows on the ground: `width` across the road, repeating every `height` from z = `offset`.
    /// They outlive the map.
    static void SetShadowMap(TextureRef texture, float width, float height, float offset);
    /// No shadows.
    static void SetDefaultShadowMap();
};

}  // namespace world
