#include "vehicles/weapons/guns.h"

#include "vehicles/car/car.h"

namespace vehicles {
namespace {

constexpr int kMostMuzzles = 3;
constexpr float kRayReach = 10;

}  // namespace

void FireArea::OnTriggerEnter(Collider& other) {
    if (const Ref<Car> car = Touched(other); car && mLateComers.Comes(car, Open)) AddBeAttackCar(car);
}

void FireArea::OnTriggerStay(Collider& other) {
    if (const Ref<Car> car = Touched(other); mLateComers.Stays(car, Open)) AddBeAttackCar(car);
}

// Every car that comes in or goes starts or stops the guns' fire, so that the animator's triggers pair up.
void FireArea::AddBeAttackCar(const Ref<Car>& car) {
    AttackOn();
    mUpdateTime = 0;
    if (std::ranges::count(BeAttackCars, car) == 0) BeAttackCars.push_back(car);
}

void FireArea::OnTriggerExit(Collider& other) {
    const Ref<Car> car = Touched(other);
    if (!car) return;
    mLateComers.Forget(car);
    if (!Open) return;
    AttackOff();
    RemoveAttackCar(car);
}

void FireArea::Shoot() {
    // A car that is removed leaves without a notice, and its handle can no longer be used.
    if (std::erase_if(BeAttackCars, [](const Ref<Car>& car) { return !car; }) > 0) AttackOff();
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
    mFireArea = area;
    area.AttackOn = {*this, [this] { Animate("attackOn"); }};
    area.AttackOff = {*this, [this] { Animate("attackOff"); }};
    area.HitOnce = {*this, [this](const Car& car) { HitOnce(car); }};
}

void Weapon_T2_Helper::CloseWeapon() {
    StopSound(WeaponSound->HitEffect);
    DoClose();
}

// A wreck is shot at until it has left the field of fire, or its zone.
void Weapon_T2_Helper::OnZoneLeft(const Ref<Car>& leaver) {
    if (leaver && leaver->die && mFireArea) mFireArea->RemoveAttackCar(leaver);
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
