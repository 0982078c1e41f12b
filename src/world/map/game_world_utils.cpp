/*
 * Measures map pieces by their meshes, finds the road's height with a ray, and puts the shadow map
 * with its scale into the global shader values.
 */
#include "world/map/game_world_utils.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/scene/resources.h"

namespace world {

Vec3 GameWorldUtils::CalcMapSegmentSize(const Node& object) {
    Bounds box;
    for (const MeshRenderer& renderer : object.GetAllInChildren<MeshRenderer>()) box.Add(renderer.WorldBounds());
    return box.Size();
}

int GameWorldUtils::CalcMapSegmentLength(const Node& object) {
    constexpr float kRoundingSlack = 0.1f;
    // A piece measured a hair short, say 99.95, goes into the conversion as 100.05.
    return ToInt(CalcMapSegmentSize(object).z + kRoundingSlack);
}

std::optional<float> GameWorldUtils::RoadHeight(float x, float z) {
    // The ray spans heights from 120 down to -80, so road outside that range counts as a hole. The
    // mask keeps cars and obstacles on other layers from being hit.
    constexpr float kRayHeight = 120, kRayLength = 200;
    const auto hit = Physics::Raycast({x, kRayHeight, z}, -kUp, kRayLength, MaskOf(Layer_Road));
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

void GameWorldUtils::SetShadowMap(TextureRef texture, float width, float height, float offset) {
    ShaderValues& globals = RenderSettings::Get().globals;
    globals.SetTexture(kShadowMap, std::move(texture));
    globals.SetFloat(kShadowMapWidth, width);
    globals.SetFloat(kShadowMapHeight, height);
    globals.SetFloat(kShadowMapOffset, offset);
}

void GameWorldUtils::SetDefaultShadowMap() {
    SetShadowMap(Resources::Load<Texture>("DefaultShadowMap"), 1, 1, 0);
}

}  // namespace world
