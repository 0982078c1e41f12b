/*
 * Aims a two-axis turret at the marked car and fires homing missiles from it. Late updates choose
 * the target and turn the axes, while the attack area's beats arrive in `AttackOnAnimation` and
 * lead through `Launch` and the flight to `Land`. The target lives in the attack area and is
 * looked up again at each stage, so a shot is dropped once no target stands.
 */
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

void LauncherHelper::Init() {
    WeaponHelper::Init();
    YAixs = Part("Dummy002");
    XAixs = Part("Dummy003");
    // Both rest poses must be saved before the first `AimAt`, which overwrites the local
    // rotations.
    savedYAixsRotation = YAixs->LocalRotation();
    savedXAixsRotation = XAixs->LocalRotation();
}

void LauncherHelper::OnClose() {
    SwingBack(*YAixs, savedYAixsRotation);
    SwingBack(*XAixs, savedXAixsRotation);
}

void LauncherHelper::OnLateUpdate() {
    // Clearing the target is what stops the firing, since `Weapon_T300` attacks without looking at
    // `Open`. A missile that is still in flight then lands without sound, effect or damage.
    if (!Open)
        mWeapon->BeAttackedCar = nullptr;
    else if (const Ref<Car> marked = TakeMarkedTarget())
        AimAt(*marked);
}

void LauncherHelper::AimAt(const Car& car) {
    const Vec3 offset = car.Position() - mCarTrans->Position();
    const float lead = std::abs(offset.z);
    // At a tiny lead the pitch would shoot up: 1 up and 0.1 along gives 84 degrees.
    if (lead < kLeastLead) return;
    // A higher target gives a negative angle: 1 up and 10 along is about -5.7 degrees. Since the
    // lead is absolute, a car 10 behind gets the same pitch, not one beyond 90.
    const Quat pitch = Euler(-std::atan2(offset.y, lead) * kRadToDeg, 0, 0);
    XAixs->SetLocalRotation(SwingToward(XAixs->LocalRotation(), pitch));
    YAixs->SetLocalRotation(SwingToward(YAixs->LocalRotation(), Yaw(offset)));
}

void LauncherHelper::Launch(const Callback<>& completion, Node& firePos) {
    const Ref<Car> target = Target();
    if (!target) return;
    if (IsHost) PlaySound(WeaponSound->FireEffect);
    ShowMuzzle(firePos, FirePosRotate);
    Node& missile = GameManager::PlayITOEffect(mTemplate->MissileEffect, firePos, kMissileTime);
    Home(missile, *target, kZero, [=, this] { Land(completion); });
}

void LauncherHelper::Land(const Callback<>& completion) {
    const Ref<Car> target = Target();
    if (!target) return;
    if (IsHost) PlaySound(WeaponSound->HitEffect);
    // The blast hangs on the car's parent, so it stays behind when the car drives on.
    GameManager::PlayITOEffect(mTemplate->HitEffect, target->GetNode().Parent(), kBlastTime)
        .SetPosition(target->Position());
    completion();
}

void Weapon_T300_Helper::Init() {
    LauncherHelper::Init();
    FirePos = Part("FirePos");
    AddSkillArea<Weapon_T300>();
}

void Weapon_T300_Helper::AttackOnAnimation(Callback<> completion, int /*idx*/) {
    Animate("attackOn");
    Launch(completion, *FirePos);
}

void Weapon_T301_Helper::Init() {
    LauncherHelper::Init();
    FirePoss = XAixs->Children();
    // `Attack` counts its index up to `AttackCount`, so this keeps `FirePoss.at(idx)` in range.
    AddSkillArea<Weapon_T301>().AttackCount = static_cast<int>(FirePoss.size());
}

void Weapon_T301_Helper::AttackOnAnimation(Callback<> completion, int idx) {
    // Barrels 0, 1 and 2 fire after 0, 0.4 and 0.8 seconds. `Launch` looks for the target only
    // then.
    After(kStagger * static_cast<float>(idx), [=, this] { Launch(completion, *FirePoss.at(idx)); });
}

}  // namespace vehicles
