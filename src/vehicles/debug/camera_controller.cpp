/*
 * Turns its node into a debug camera. A click on a mode button does no more than write `CamType`;
 * the update reads that value, marks the matching button and picks how the camera is placed. The
 * free mode orbits the target, the fixed one stays put and only turns toward it, and the modes
 * between copy the pose of a mounting point. The orbit keeps wanted values apart from the shown
 * pose, which eases after them.
 */
#include "vehicles/debug/camera_controller.h"

#include "engine/platform/input.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace vehicles {
namespace {

constexpr int kFreeCam = 0, kFirstPointCam = 1, kFixedCam = 5;
constexpr float kMouseStep = 0.1f;  // of a pixel, or of a notch
constexpr float kSteepestPitch = 70;
constexpr float kZoomRate = 7, kTurnRate = 6;  // shares of the way, a second

}  // namespace

void CameraController::Describe(Fields& fields) {
    fields("CamType", CamType);
    fields("target", target);
    fields("FixCamPointFront", FixCamPointFront);
    fields("FixCamPointRear", FixCamPointRear);
    fields("FixCamPointWheelFront", FixCamPointWheelFront);
    fields("FixCamPointWheelRear", FixCamPointWheelRear);
    fields("rotX", rotX);
    fields("rotY", rotY);
    fields("DistanceCam", DistanceCam);
    fields("MinDistance", MinDistance);
    fields("MaxDistance", MaxDistance);
    fields("MouseSpeed", MouseSpeed);
    fields("MouseScrollSpeed", MouseScrollSpeed);
}

void CameraController::OnEnable() {
    mGrid = Instantiate("UI/Prefabs/Debug/CameraModes");
    // `type` counts along with the names, and each handler captures it by value, so every button
    // keeps its own index.
    for (int type = 0; const std::string_view name : CameraTypes) {
        Node& button = Instantiate("UI/Prefabs/Debug/CameraMode", mGrid->Find("Modes"));
        button.SetName(std::string(name));
        button.Find<Text>("Label")->SetText(button.Name());
        button.Get<Button>()->onClick.Add(*this, [this, type] { CamType = type; });
        ++type;
    }
}

void CameraController::OnDisable() {
    if (mGrid) mGrid->Destroy();
}

void CameraController::OnUpdate() {
    // This relies on the buttons being the only children of `Modes`, in the order of
    // `CameraTypes`.
    for (const Node& button : mGrid->Find("Modes")->Children())
        button.Find("Chosen")->SetActive(button.SiblingIndex() == CamType);

    if (CamType == kFreeCam) {
        if (target) Orbit();
    } else if (CamType == kFixedCam) {
        if (target) GetNode().LookAt(target->Position());
    } else if (CamType >= kFirstPointCam && CamType < kFixedCam) {
        // The order has to match `CameraTypes`: mode 3, "Front wheel cam", gives index 2 here. A
        // point that is not set leaves the camera where it is.
        const std::array points{FixCamPointFront, FixCamPointRear, FixCamPointWheelFront, FixCamPointWheelRear};
        if (const Ref<Node> point = points[static_cast<size_t>(CamType - kFirstPointCam)])
            GetNode().SetPositionAndRotation(point->Position(), point->Rotation());
    }
}

void CameraController::Orbit() {
    const Vec2 turn = Input::IsRightButtonHeld() ? Input::MouseMotion() * kMouseStep * MouseSpeed : Vec2();
    rotX += turn.x;
    rotY = Clamp(rotY - turn.y, 0.f, kSteepestPitch);
    DistanceCam = Clamp(DistanceCam - Input::Wheel() * kMouseStep * MouseScrollSpeed, MinDistance, MaxDistance);
    // At 60 frames a second this covers 7/60, about 12%, of the remaining gap per frame. As the
    // value starts at 0, the camera first glides outward from the target.
    DistanceCam1 = Lerp(DistanceCam1, DistanceCam, Time::Delta() * kZoomRate);
    const Quat rotation = Slerp(GetNode().Rotation(), Euler(rotY, rotX, 0), Time::Delta() * kTurnRate);
    // The position comes from the eased rotation, not the wanted one, so the target stays on the
    // view axis during a turn.
    GetNode().SetPositionAndRotation(target->Position() - rotation * kForward * DistanceCam1, rotation);
}

}  // namespace vehicles
