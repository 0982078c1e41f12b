/*
 * Runs a turret in two halves. The helper looks for a target, turns toward it and passes it to the
 * area; the area keeps the time and, on each beat, has the helper show the shot before it deals
 * the damage.
 */
#include "vehicles/weapons/ai_turret.h"

#include "vehicles/car/car.h"
#include "vehicles/weapons/aiming.h"

namespace vehicles {

void Weapon_T230::OnLateUpdate() {
    // The order matters: `Beat` is not reached without a standing target, so the clock pauses
    // meanwhile.
    if (!IsStanding(BeAttackedCar) || !Beat()) return;
    AttackEffectCallback(*BeAttackedCar);
    Strike(*BeAttackedCar);
}

void Weapon_T230_Helper::Init() {
    WeaponHelper::Init();
    FirePos = Part("FirePos");
    FirePosRotate = ReadFireRotates().front();
    AddArea<Weapon_T230>().AttackEffectCallback = {*this, [this](const Car& car) { AttackEffectCallback(car); }};
}

void Weapon_T230_Helper::OnLateUpdate() {
    Node& turret = *WeaponObj;
    const Ref<Car> target = Open ? mGameWorldMap->GetHostTarget(turret.Position(), TargetRadius) : nullptr;
    // Assigned even when null, so closing the turret or losing the target stops the shooting.
    mWeapon->BeAttackedCar = target;
    if (target)
        turret.SetLocalRotation(SwingToward(turret.LocalRotation(), Yaw(target->Position() - turret.Position())));
}

void Weapon_T230_Helper::AttackEffectCallback(const Car& car) {
    ShowMuzzle(*FirePos, FirePosRotate);
    SustainSound(WeaponSound->HitEffect);
    // From the muzzle, because a ray from the turret's foot may meet the roof that it stands on.
    const Vec3 muzzle = FirePos->Position();
    ShowHitAlong(car, muzzle, car.Position() + kUp - muzzle, TargetRadius);
}

}  // namespace vehicles
