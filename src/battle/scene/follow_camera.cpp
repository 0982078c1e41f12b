/*
 * Places the camera rig by its target in each late update, fits the view to tall screens and swaps
 * the material of scenery that blocks the sight. Each update starts from the position and field of
 * view recorded in `OnCreate`, not from the last result, so no error builds up.
 */
#include "battle/scene/follow_camera.h"

#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"

namespace battle {
namespace {

constexpr float kAuthoredAspect = 9.f / 16;
constexpr float kLowestFollowed = -2;  // beside the road there is no ground to stop a piece of the wreck
constexpr float kSightLift = 5;
constexpr float kSightReach = 200;

}  // namespace

void FollowCamera::Describe(Fields& fields) {
    fields("horizontalFactor", horizontalFactor);
}

void FollowCamera::OnCreate() {
    mInitialOffset = GetNode().Position();
    mFieldOfView = CameraTransform->fieldOfView;
}

void FollowCamera::OnLateUpdate() {
    FitScreen();
    if (!Target) return;
    Vec3 target = Target->Position();
    target.y = std::max(target.y, kLowestFollowed);
    // With the factor at 0.1, a target at x = 10 puts the rig at 9 plus the offset's x.
    GetNode().SetPosition(target + mInitialOffset - kRight * target.x * horizontalFactor);
    FadeOccluder();
}

// A taller screen sees more sky, not less road.
void FollowCamera::FitScreen() const {
    // An aspect of 0.5 gives 0.5625 / 0.5 = 1.125. The tangent of the half angle grows by that, so
    // 60 degrees become about 66 and the visible width stays. Wider screens keep 1.
    const float stretch = std::max(1.f, kAuthoredAspect / Screen::Aspect());
    CameraTransform->fieldOfView = 2 * kRadToDeg * std::atan(stretch * std::tan(mFieldOfView / 2 * kDegToRad));
}

void FollowCamera::FadeOccluder() const {
    const Vec3 eye = CameraTransform.GetNode().Position() + kUp * kSightLift;
    const auto hit = Physics::Raycast(eye, Target->Position() - eye, kSightReach, Layers::Mask({"CameraIgnore"}));
    if (!hit) return;
    const auto glass = Resources::Load<Material>("Entities/Map/Materials/Transparency01");
    Node& occluder = hit->collider->GetNode();
    if (occluder.Get<MeshRenderer>()) return SetMaterial(occluder, *glass);
    for (const Ref<Node>& child : occluder.Children()) SetMaterial(*child, *glass);
}

}  // namespace battle
