/*
 * Changes the camera's pose within the rig by tweens of one second, while the rig itself follows
 * the target. The drive and idle views give way while `CameraSpeedFix` is set. The sprint and far
 * views set it; the far view clears it when its turn completes, and a sprint leaves that to the
 * running view.
 */
#include "battle/scene/follow_camera.h"
#include "battle/scene/game_scene.h"

namespace battle {
namespace {

constexpr const char* kDollyTween = "CameraSmooth";
constexpr float kViewChangeSeconds = 1;

// Poses of the camera within the rig. Zero is the battle view.
constexpr Vec3 kDrivePosition{0, 0, -2};
constexpr Vec3 kSprintPosition{0, 0, -6};
constexpr Vec3 kVictoryPosition{-6, 0, -5};
constexpr Vec3 kVictoryAngles{0, 15, -4};

Tween MoveTo(Node& camera, Vec3 position) {
    return tween::LocalMove(camera, position, kViewChangeSeconds).Ease(Ease::InOutSine);
}

Tween TurnTo(Node& camera, Vec3 degrees) {
    return tween::LocalRotate(camera, degrees, kViewChangeSeconds).Ease(Ease::InOutSine);
}

/// Takes over from the last dolly, but not from a change of the whole pose.
Tween Dolly(Node& camera, Vec3 position) {
    tween::Kill(kDollyTween);
    return MoveTo(camera, position).Id(kDollyTween);
}

}  // namespace

void GameScene::SetFollowTarget(Ref<Node> target) {
    ccFollowCamera->Target = target;
}

void GameScene::SetCameraDrive() {
    if (!CameraSpeedFix) Dolly(ccMainCamera, kDrivePosition);
}

void GameScene::SetCameraIdle() {
    if (!CameraSpeedFix) Dolly(ccMainCamera, kZero);
}

void GameScene::SetCameraFarView() {
    CameraSpeedFix = true;
    // Ends whatever moves the camera, named dollies included, since two tweens on one position
    // would pull against each other.
    tween::Kill(*ccMainCamera);
    MoveTo(ccMainCamera, kZero);
    TurnTo(ccMainCamera, kZero).OnComplete(*this, [this] { CameraSpeedFix = false; });
}

void GameScene::SetCameraSprintView() {
    // Created at the first sprint and kept, so later sprints replay the same effect.
    if (!mAccEffect) mAccEffect = GameManager::PlayITOEffect("suduxian", *ccMainCamera, 0);
    GameManager::PlayEffects(mAccEffect);
    CameraSpeedFix = true;
    Dolly(ccMainCamera, kSprintPosition);
}

void GameScene::SetCameraRunningView() {
    GameManager::StopEffects(mAccEffect);
    Dolly(ccMainCamera, kDrivePosition).OnComplete(*this, [this] { CameraSpeedFix = false; });
}

void GameScene::SetCameraNearView() {
    tween::Kill(*ccMainCamera);
    // The rig keeps following until the camera has reached its pose, and only then lets go of the
    // target.
    MoveTo(ccMainCamera, kVictoryPosition).OnComplete(*this, [this] { SetFollowTarget(nullptr); });
    TurnTo(ccMainCamera, kVictoryAngles);
}

}  // namespace battle
