#include "vehicles/weapons/flamethrower.h"

#include "app/state/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "vehicles/car/car.h"
#include "vehicles/weapons/aiming.h"

namespace vehicles {
namespace {

constexpr float kFlameShare = 0.9f;  // of the distance between the two cars
constexpr Vec3 kAimPoint{0, 2, 0};   // over the target

}  // namespace

void Weapon_T332_Helper::Init() {
    WeaponHelper::Init();
    savedYAixsRotation = WeaponObj->LocalRotation();
    mRoar = WeaponSound->IdleEffect;
    FireTrans = GameManager::PlayWeaponEffect("PartC_9_fire", Part("FirePos"), 0);
    FireAnimator = Part("PartC_9_benti").Get<Animator>();
    QiObject = GameManager::PlayWeaponEffect("PartC_9_pian", WeaponObj, 0);
    QiObject->SetActive(false);
    AddSkillArea<Weapon_T332>();
}

void Weapon_T332_Helper::OnOpen() {
    RunFor(Duration);
    PlaySound(WeaponSound->OpenEffect);
    Animate("attackOn");
    QiObject->SetActive(true);
}

void Weapon_T332_Helper::OnClose() {
    CurTarget = mWeapon->BeAttackedCar = nullptr;
    SetFlame(false);
    Animate("attackOff");
    QiObject->SetActive(false);
    SwingBack(*WeaponObj, savedYAixsRotation);
}

void Weapon_T332_Helper::OnLateUpdate() {
    if (!Open) return;
    if (!IsStanding(CurTarget))
        if (const Ref<Car> marked = TakeMarkedTarget()) CurTarget = marked;
    SetFlame(IsStanding(CurTarget));
    if (CurTarget) AimAt(*CurTarget);
    QiObject->SetRotation(kIdentity);
}

void Weapon_T332_Helper::AimAt(const Car& car) {
    const Vec3 offset = car.Position() - mCarTrans->Position();
    WeaponObj->SetLocalRotation(Yaw(offset));
    // The mount and the animation may enlarge the weapon, but must not lengthen its flame.
    FireTrans->SetLocalScale({1, 1, kFlameShare * Length(offset) / FireTrans->Parent()->WorldScale().z});
    FireTrans->LookAt(car.Position() + kAimPoint);
}

void Weapon_T332_Helper::SetFlame(bool lit) {
    if (std::exchange(FireEffectIsOn, lit) == lit) return;
    FireAnimator->SetTrigger(lit ? "fire" : "end");
    if (lit) {
        tween::Kill(*WeaponObj);
        SustainSound(mRoar);
    } else {
        StopSound(mRoar);
        SwingBack(*WeaponObj, savedYAixsRotation);
    }
}

void Weapon_T332_Helper::DisabledHelper() {
    QiObject->SetActive(false);
    FireTrans->SetActive(false);
    // The weapon is about to be thrown, and must not turn back to its rest pose in the air.
    Cancel(kDoClose);
    tween::Kill(*WeaponObj);
    WeaponHelper::DisabledHelper();
}

// The roar is a loop, and would outlast the car and the scene.
void Weapon_T332_Helper::OnDisable() {
    if (FireEffectIsOn) StopSound(mRoar);
}

}  // namespace vehicles
