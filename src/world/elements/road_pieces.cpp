/*
 * Prepares road pieces at two moments: the finish line gets its localized banner while the level
 * loads, whereas obstacles stay inert until the map calls Enter on them as the player's car comes
 * near.
 */
#include "world/elements/road_pieces.h"

#include "core/text/string_template.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "world/map/game_world_utils.h"

namespace world {

void MapElementSlowZone::Describe(Fields& fields) {
    fields("drag", drag);
    fields("ITOEffectName", ITOEffectName);
    fields("SlowSoundKey", SlowSoundKey);
}

void MapElementTerminal::Serialize(const LevelData& jsonData) {
    MapElement::Serialize(jsonData);
    // Without needLocalize the template keeps its own banner texture, and needs no mesh here.
    if (!needLocalize) return;
    const Ref<MeshRenderer> banner = GetNode().GetInChildren<MeshRenderer>();
    if (!banner) jsonData.Fail("path", "names a finish line without a banner");
    banner->material.texture = Resources::Load<Texture>(StringTemplate::Text("@100001"));
}

void MapElementObstacle::Enter() {
    MapElement::Enter();
    for (RigidBody& body : GetNode().GetAllInChildren<RigidBody>()) {
        body.SetKinematic(false);
        body.useGravity = true;
    }
    for (Collider& collider : GetNode().GetAllInChildren<Collider>()) {
        collider.SetTrigger(false);
        // The revive search casts against this layer, so from now on it won't put a new car down
        // on top of the piece.
        collider.GetNode().SetLayer(GameWorldUtils::Layer_Obstacle);
    }
}

}  // namespace world
