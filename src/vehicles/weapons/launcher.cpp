#include "vehicles/weapons/launcher.h"

#include "app/state/game_manager.h"
#include "vehicles/car/car.h"
#include "vehicles/weapons/aiming.h"

namespace vehicles {
namespace {

constexpr float kStagger = 0.4f;      // seconds between the shots of a volley
constexpr float kMissileTime = 0.5f;  // it outlasts its flight, so that its trail can fade
constexpr float kLeastLead = 0.3f;    // the turret holds still for a target nearer than this along the road

}  // namespace

void Weapon_T301_Helper::Init() {
    WeaponHelper::Init();
    YAixs = Part("Dummy002");
    XAixs = Part("Dummy003");
    savedYAixsRotation = YAixs->LocalRotation();
    savedXAixsRotation = XAixs->LocalRotation();
    FirePoss = FindFirePoints();
    AddSkillArea<Weapon_T301>().AttackCount = static_cast<int>(FirePoss.size());
}

void Weapon_T301_Helper::OnClose() {
    SwingBack(*YAixs, savedYAixsRotation);
    SwingBack(*XAixs, savedXAixsRotation);
}

void Weapon_T301_Helper::OnLateUpdate() {
    if (!Open)
        mWeapon->BeAttackedCar = nullptr;
    else if (const Ref<Car> marked = TakeMarkedTarget())
        AimAt(*marked);
}

void Weapon_T301_Helper::AimAt(const Car& car) {
    const Vec3 offset = car.Position() - mCarTrans->Position();
    const float lead = std::abs(offset.z);
    if (lead < kLeastLead) return;
    const Quat pitch = Euler(-std::atan2(offset.y, lead) * kRadToDeg, 0, 0);
    XAixs->SetLocalRotation(SwingToward(XAixs->LocalRotation(), pitch));
    YAixs->SetLocalRotation(SwingToward(YAixs->LocalRotation(), Yaw(offset)));
}

void Weapon_T301_Helper::AttackOnAnimation(Callback<> completion, int idx) {
    After(kStagger * static_cast<float>(idx), [=, this] { Launch(completion, idx); });
}

void Weapon_T301_Helper::Launch(Callback<> completion, int idx) {
    const Ref<Car> target = Target();
    if (!target) return;
    if (IsHost) PlaySound(WeaponSound->FireEffect);
    Node& firePos = *FirePoss.at(idx);
    ShowMuzzle(firePos, FirePosRotate);
    Node& missile = GameManager::PlayITOEffect(mTemplate->MissileEffect, firePos, kMissileTime);
    Home(missile, *target, kZero, [=, this] { Land(completion); });
}

void Weapon_T301_Helper::Land(const Callback<>& completion) {
    const Ref<Car> target = Target();
    if (!target) return;
    if (IsHost) PlaySound(WeaponSound->HitEffect);
    GameManager::PlayITOEffect(mTemplate->HitEffect, target->GetNode().Parent(), kBlastTime)
        .SetPosition(target->Position());
    completion();
}

void Weapon_T300_Helper::AttackOnAnimation(Callback<> completion, int idx) {
    Animate("attackOn");
    Launch(std::move(completion), idx);
}

}  // namespace vehicles
