#include "battle/scene/game_scene.h"
#include "engine/platform/screen.h"
#include "vehicles/car/car_host.h"

namespace battle {
namespace {

constexpr float kTapSlack = 1500;  // square pixels that a tap may travel

}  // namespace

void GameScene::OnScreenTouchBegin(const PointerEvent& event) {
    if (HasRunEnded()) return;
    mHost->StartDrive();
    if (mIsPlayingGame) OnSkillBtnTouchBegin();
    PlayingGame();
    SetCameraDrive();
    mLastTouchScreenPoint = mBeginTouchScreenPoint = event.position;
    // Each touch steers from where the car is, so that it never swerves back to an old target.
    mHost->targetX = mHost->Position().x;
    mHost->idlingDrive = false;
}

void GameScene::OnScreenDrag(const PointerEvent& event) {
    if (HasRunEnded()) return;
    const float pixels = event.position.x - mLastTouchScreenPoint.x;
    mHost->targetX += pixels * car_horizontal_move / static_cast<float>(Screen::Size().x);
    mLastTouchScreenPoint = event.position;
    if (!IsDragSkillBtn && SqrLength(mLastTouchScreenPoint - mBeginTouchScreenPoint) > kTapSlack) OnSkillBtnDrag();
}

void GameScene::OnScreenTouchEnd() {
    if (HasRunEnded()) return;
    mHost->idlingDrive = true;
    SetCameraIdle();
    OnSkillBtnTouchEnd();
}

}  // namespace battle
