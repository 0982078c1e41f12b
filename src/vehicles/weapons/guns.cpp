#include "vehicles/weapons/guns.h"

#include "vehicles/car/car.h"

namespace vehicles {
namespace {

constexpr int kMostMuzzles = 3;
constexpr float kRayReach = 10;

}  // namespace

// By staying, not by entering: a car that is put down inside enters before the zone has opened the guns.
void FireArea::OnTriggerStay(Collider& other) {
    if (const Ref<Car> car = Touched(other); Open && IsStanding(car)) AddBeAttackCar(car);
}

void FireArea::AddBeAttackCar(Ref<Car> car) {
    if (std::ranges::count(BeAttackCars, car) > 0) return;
    if (BeAttackCars.empty()) AttackOn();
    BeAttackCars.push_back(car);
    mUpdateTime = 0;
}

void FireArea::RemoveAttackCar(Ref<Car> leaver) {
    if (DropCars(BeAttackCars, leaver) && BeAttackCars.empty()) AttackOff();
}

void FireArea::Shoot() {
    RemoveAttackCar(nullptr);
    if (BeAttackCars.empty() || !Beat()) return;
    Car& car = *BeAttackCars.front();
    HitOnce(car);
    Strike(car);
}

void Weapon_T2_Helper::Init() {
    WeaponHelper::Init();
    FirePoss = {Part("FirePos01")};
    for (int number = 2; number <= kMostMuzzles; ++number)
        if (const auto muzzle = WeaponObj->Find(fmt::format("FirePos{:02}", number))) FirePoss.push_back(muzzle);
    FireRotates = ReadFireRotates();

    FireArea& area = AddFireArea();
    area.AttackOn = {*this, [this] { Animate("attackOn"); }};
    area.AttackOff = {*this, [this] { Animate("attackOff"); }};
    area.HitOnce = {*this, [this](const Car& car) { HitOnce(car); }};
}

void Weapon_T2_Helper::CloseWeapon() {
    StopSound(WeaponSound->HitEffect);
    DoClose();
}

Weapon_T2_Helper::Shot Weapon_T2_Helper::AimAt(const Car& car) const {
    const bool behind = car.Position().z < mCarTrans->Position().z;
    return {FireRotates.front(), behind ? -kForward : kForward};
}

void Weapon_T2_Helper::HitOnce(const Car& beAttackCar) {
    if (IsHost) SustainSound(WeaponSound->HitEffect);
    const Shot shot = AimAt(beAttackCar);
    for (Node& firePos : FirePoss) ShowMuzzle(firePos, shot.muzzleRotation);
    if (!ShowHitAlong(beAttackCar, FirePoss.front()->Position(), shot.direction, kRayReach))
        ShowHit(beAttackCar, beAttackCar.Position() + kUp);
}

void Weapon_T3_Helper::Init() {
    Weapon_T2_Helper::Init();
    if (FireRotates.size() < 2) throw Error("{} needs a fire rotation for each side", mTemplate->key);
}

void Weapon_T3_Helper::DisabledHelper() {
    StopSound(WeaponSound->HitEffect);
    WeaponHelper::DisabledHelper();
}

Weapon_T3_Helper::Shot Weapon_T3_Helper::AimAt(const Car& car) const {
    return IsOnLeft(car) ? Shot{FireRotates[0], -kRight} : Shot{FireRotates[1], kRight};
}

}  // namespace vehicles
