/*
 * Pounds the road ahead of the car for most of the skill, then sheds the hammer's head and regrows
 * it. While open, the area sets off a blast at the fire point on each beat and calls back to the
 * helper for sound and effect. Closing starts a chain: the handle melts, GrowBack puts the root
 * back in its rest pose, and both parts turn solid again. The melt value on each part's material
 * carries the state between these steps.
 */
#include "vehicles/weapons/hammer.h"

#include "app/state/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "vehicles/car/car_body.h"

namespace vehicles {
namespace {

constexpr Vec3 kStrikePosition{10, -1.65f, 0.5f};
constexpr float kStrikeScale = 2.5f;
constexpr float kLeapTime = 0.267f;
constexpr float kWindDown = 2.5f;  // the last seconds of the skill, in which it no longer strikes

constexpr float kGroundReach = 100;
constexpr float kSlamScale = 3;

constexpr Vec3 kHeadThrow{0, 13, 7};
constexpr float kMeltTime = 2;
constexpr float kGrowBackDelay = 1;

}  // namespace

void Weapon_T330::OnUpdate() {
    if (!Open || !Beat()) return;
    MakeBlast()(FirePos->Position());
    AttackOnAnimation();
}

void Weapon_T330_Helper::Init() {
    WeaponHelper::Init();
    HammerRoot = Part("Dummy003");
    HammerHandle = Part("PartC_7_2");
    HammerBody = Part("PartC_7_1");
    FirePos = Part("FirePos");
    IdleEffect = GameManager::PlayWeaponEffect("PartC_7_1_idle", HammerBody, 0);
    IdleEffect->SetActive(false);

    Weapon_T330& area = AddBlastArea<Weapon_T330>(Part(mTemplate->AttackArea));
    area.FirePos = FirePos;
    area.AttackOnAnimation = {*this, [this] { AttackOnAnimation(); }};
}

void Weapon_T330_Helper::SetHintTargets(bool show) {
    // The flag is set by the first showing and stays set after a use, so repeated hints cannot
    // relight the glow until HelperActive clears it. A call with false changes nothing.
    if (show && !std::exchange(IdleEffectShow, true)) IdleEffect->SetActive(true);
}

void Weapon_T330_Helper::OnOpen() {
    // A Duration of 10 leaves 7.5 seconds of striking.
    RunFor(Duration - kWindDown);
    IdleEffect->SetActive(false);
    tween::LocalMove(*HammerRoot, kStrikePosition, kLeapTime).Linear();
    tween::Scale(*HammerRoot, kStrikeScale, kLeapTime).Ease(Ease::OutBack);
    Animate("attackOn");
}

void Weapon_T330_Helper::AttackOnAnimation() {
    PlaySound(WeaponSound->HitEffect);
    const Vec3 point = FirePos->Position();
    const auto ground = Physics::Raycast(point, -kUp, kGroundReach, Layers::Mask({"Road"}));
    Node& slam =
        GameManager::PlayWeaponEffect(mTemplate->FireEffect, GameManager::getInstance().RootParent3D, kEffectTime);
    // Without road within reach below, the effect appears at the fire point itself.
    slam.SetPosition(ground ? ground->point : point);
    slam.SetLocalScale(kSlamScale);
}

// A copy of the head flies off while the real one vanishes, so that it can grow back.
void Weapon_T330_Helper::OnClose() {
    Node& head = Clone(*HammerBody, HammerBody->Parent());
    // A regrowth from the previous use may still be running, and would overwrite the melt value
    // set below.
    tween::Kill(*HammerBody);
    SetMaterialFloat(head, kMeltComplete, 0);
    SetMaterialFloat(*HammerBody, kMeltComplete, 1);
    FlyHammerBody(head);
    // The handle takes 2 seconds to melt; with the 1 second delay and 2 more to regrow, the hammer
    // is whole about 5 seconds after closing.
    DoMeltComplete(*HammerHandle, 1, 0, {*this, [this] { GrowBack(); }});
}

void Weapon_T330_Helper::FlyHammerBody(Node& head) {
    CarBody::ThrowPart(head, mCarTrans->Get<RigidBody>()->Velocity(), kHeadThrow);
}

void Weapon_T330_Helper::GrowBack() {
    Animate("attackOff");
    // Both parts are melted away at this moment, so the jump back to rest size and place does not
    // show.
    HammerRoot->SetLocalPosition(kZero);
    HammerRoot->SetLocalScale(1);
    DoMeltComplete(*HammerHandle, 0, kGrowBackDelay);
    DoMeltComplete(*HammerBody, 0, kGrowBackDelay);
}

void Weapon_T330_Helper::DoMeltComplete(Node& part, float melt, float delay, Callback<> completion) {
    tween::Kill(part);
    // The melt starts from the present value, so a part interrupted halfway carries on from there
    // without a jump.
    const auto get = [&part] { return part.Get<MeshRenderer>()->material.GetFloat(kMeltComplete); };
    const auto set = [&part](float value) { SetMaterialFloat(part, kMeltComplete, value); };
    tween::To(part, get, set, melt, kMeltTime).Delay(delay).OnComplete(std::move(completion));
}

void Weapon_T330_Helper::DisabledHelper() {
    // A close that came later would throw a copy of the head and start the melting again on a
    // weapon that is already disabled.
    Cancel(kDoClose);
    tween::Kill(*HammerHandle);
    tween::Kill(*HammerBody);
    if (WeaponAni) WeaponAni->SetEnabled(false);
    WeaponHelper::DisabledHelper();
}

}  // namespace vehicles
