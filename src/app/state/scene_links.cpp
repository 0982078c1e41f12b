/*
 * Sets up a battle before its scene loads.
 */
#include "app/state/scene_links.h"

#include "app/boot/loading_scene.h"
#include "app/state/game_manager.h"

namespace app {

void BattleScene::Enter(SceneMode mode) {
    // Set before the scene change, so the new scene finds its mode.
    sceneMode = mode;
    LoadingScene::GotoScene(kGameScene);
}

void BattleScene::SetTrialWeapon(const StoreTemplate& weapon) {
    GameManager& game = GameManager::getInstance();
    game.TrialUse = true;
    // Only the address is kept, so the template must outlive the trial.
    game.TrialTemplate = &weapon;
}

}  // namespace app
