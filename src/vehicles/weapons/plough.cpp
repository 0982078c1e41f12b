/*
 * Strikes a car on contact and then waits for both a cooldown and an exit. The helper creates the
 * attack area as soon as there is attack power, and opens it at once.
 */
#include "vehicles/weapons/plough.h"

#include "engine/time/time.h"
#include "vehicles/car/car.h"

namespace vehicles {

void Weapon_T100::OnTriggerEnter(Collider& other) {
    const Ref<Car> car = Car::Of(other);
    if (Ignores(other) || !IsStanding(car) || !Open || IsStanding(BeAttackedCar) || mUpdateTime > 0) return;
    mUpdateTime = CD;
    BeAttackedCar = car;
    AttackEffectCallback(*car, GetNode().Position());
    Strike(*car);
}

void Weapon_T100::OnTriggerExit(Collider& other) {
    if (!Ignores(other) && Car::Of(other)) BeAttackedCar = nullptr;
}

// This clock counts down.
void Weapon_T100::OnUpdate() {
    if (mUpdateTime > 0) mUpdateTime -= Time::Delta();
}

void Weapon_T100_Helper::RefreshAttributes() {
    // Refreshes repeat, so the check on `mWeapon` keeps the area single. It must exist before the
    // base call below, which gives it its `CD` and `AP`.
    if (!mWeapon && AttackPower() > 0) {
        AddArea<Weapon_T100>().AttackEffectCallback = {*this, [this](const Car& car, Vec3 pos) { ShowBlow(car, pos); }};
        DoOpen();
    }
    WeaponHelper::RefreshAttributes();
}

}  // namespace vehicles
