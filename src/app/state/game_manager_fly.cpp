/*
 * Sends a swarm of cash or diamond particles from a view to its counter in the HUD. No balance
 * changes here: the flights only show a payment made elsewhere, and without a scene they do
 * nothing.
 */
#include "app/state/game_manager.h"
#include "core/ui/particle_system_target.h"
#include "engine/scene/templates.h"

namespace app {
namespace {

constexpr float kFlightSeconds = 3;

void Fly(std::string_view effectPath, Ref<Node> parent, Vec3 localPosition, Node& counter) {
    Node& swarm = Instantiate(effectPath, parent);
    swarm.SetLocalPosition(localPosition);
    // The target is set before the particles start, so none sets off without a destination.
    swarm.Get<ParticleSystemTarget>()->Target = counter;
    GameManager::PlayEffects(swarm);
    swarm.Destroy(kFlightSeconds);
}

void FlyDiamonds(Ref<BattleScene> scene, Ref<Node> parent, Vec3 localPosition, bool refreshCount) {
    if (!scene) return;
    if (refreshCount) scene->RefreshCurrencyCount();
    Fly("Effect/Currency/diamond", parent, localPosition, *scene->ccDiamondBg);
}

}  // namespace

void GameManager::FlyCash(Node& parent) {
    if (!mGameScene) return;
    mGameScene->RefreshCurrencyCount();
    Fly("Effect/Currency/cash", parent, kZero, *mGameScene->ccCashBg);
}

void GameManager::FlyDiamond(Node& parent, bool refreshCount) {
    FlyDiamonds(mGameScene, parent, kZero, refreshCount);
}

void GameManager::FlyDiamondByPos(Node& posTrans, bool refreshCount) {
    // The swarm hangs on the node's parent at the node's position, so it starts from the same
    // place but does not vanish with the node.
    FlyDiamonds(mGameScene, posTrans.Parent(), posTrans.LocalPosition(), refreshCount);
}

}  // namespace app
