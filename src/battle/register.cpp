/*
 * Registers the camera rig and the battle scene under the names that templates use.
 */
#include "battle/scene/follow_camera.h"
#include "battle/scene/game_scene.h"
#include "engine/scene/templates.h"

namespace battle {

void RegisterComponents() {
    RegisterComponent<FollowCamera>("FollowCamera");
    RegisterComponent<GameScene>("GameScene");
}

}  // namespace battle
