/*
 * Holds what attack areas share: the clock between hits, the open state, the colliders to ignore
 * and the lists of cars.
 */
#include "vehicles/weapons/attack_area.h"

#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "vehicles/car/car.h"

namespace vehicles {

bool IsStanding(const Ref<Car>& car) {
    return car && !car->die;
}

// `leaver` is taken by value, because a reference to an element of `cars` would change as the
// erasing shifts the list.
bool DropCars(std::vector<Ref<Car>>& cars, Ref<Car> leaver) {
    return std::erase_if(cars, [&](const Ref<Car>& car) { return car == leaver || !IsStanding(car); }) > 0;
}

void LateComers::Hold(const Ref<Car>& car) {
    std::erase_if(mCars, [](const Ref<Car>& held) { return !IsStanding(held); });  // wrecked, or removed unnoticed
    if (IsStanding(car) && std::ranges::count(mCars, car) == 0) mCars.push_back(car);
}

void AttackArea::AddIgnoreObject(Ref<Node> object, WeaponHelper& helper) {
    mWeaponHelper = helper;
    ignoreObjects.push_back(object);
}

void AttackArea::SetOpen(bool open) {
    if (Open == open) return;
    // Set before `OnClose`, so the handler already sees the area as closed.
    Open = open;
    if (!open) OnClose();
}

bool AttackArea::Ignores(const Collider& collider) const {
    return std::ranges::count(ignoreObjects, &collider.GetNode()) > 0;
}

Ref<Car> AttackArea::Touched(const Collider& collider) const {
    return Ignores(collider) ? nullptr : Car::Touching(collider);
}

bool AttackArea::Beat() {
    mUpdateTime += Time::Delta();
    if (mUpdateTime <= CD) return false;
    // With a `CD` of 2, a clock at 2.1 attacks and keeps 0.1. At most one attack is due per call.
    mUpdateTime -= CD;
    return true;
}

void AttackArea::Strike(Car& car, float ap, Ref<WeaponHelper> weapon) {
    // Without a weapon the car would take the hit for a trap's.
    if (weapon) car.BeAttacked(ap, weapon);
}

}  // namespace vehicles
