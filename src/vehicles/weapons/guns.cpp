#include "vehicles/weapons/guns.h"

#include "engine/animation/animator.h"
#include "vehicles/car/car.h"

namespace vehicles {
namespace {

constexpr int kMostMuzzles = 3;
constexpr float kRayReach = 10;
constexpr std::string_view kAttackOn = "attackOn", kAttackOff = "attackOff";

}  // namespace

void FireArea::OnTriggerEnter(Collider& other) {
    if (const Ref<Car> car = Touched(other); car && mLateComers.Comes(car, Open)) AddBeAttackCar(car);
}

void FireArea::OnTriggerStay(Collider& other) {
    if (const Ref<Car> car = Touched(other); mLateComers.Stays(car, Open)) AddBeAttackCar(car);
}

void FireArea::AddBeAttackCar(const Ref<Car>& car) {
    if (std::ranges::count(BeAttackCars, car) > 0) return;
    BeAttackCars.push_back(car);
    mUpdateTime = 0;
    AttackOn();
}

// Every way off the list comes through here, so that each attackOn has its attackOff.
void FireArea::RemoveAttackCar(const Ref<Car>& car) {
    const auto listed = std::ranges::find(BeAttackCars, car);
    if (listed == BeAttackCars.end()) return;
    BeAttackCars.erase(listed);
    AttackOff();
}

void FireArea::OnTriggerExit(Collider& other) {
    const Ref<Car> car = Touched(other);
    if (!car) return;
    mLateComers.Forget(car);
    RemoveAttackCar(car);
}

// Folded guns hold the standing cars that are still in the field, to take them again when they open.
void FireArea::OnClose() {
    while (Aims()) {
        const Ref<Car> car = BeAttackCars.front();
        mLateComers.Hold(car);
        RemoveAttackCar(car);
    }
}

void FireArea::Shoot() {
    // A car that is removed leaves without a notice, and its handle can no longer be used.
    for (const Ref<Car> gone; std::ranges::count(BeAttackCars, gone) > 0;) RemoveAttackCar(gone);
    if (!Open || !Aims() || !Beat()) return;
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
    area.AttackOn = {*this, [this] { AttackOn(); }};
    area.AttackOff = {*this, [this] { AttackOff(); }};
    area.HitOnce = {*this, [this](const Car& car) { HitOnce(car); }};
}

void Weapon_T2_Helper::CloseWeapon() {
    StopSound(WeaponSound->HitEffect);
    DoClose();
}

// A wreck is shot at until it has left the field of fire or its zone, or the guns have closed.
void Weapon_T2_Helper::OnZoneLeft(const Ref<Car>& leaver) {
    if (leaver && leaver->die && mFireArea) mFireArea->RemoveAttackCar(leaver);
}

// The animator keeps a trigger until a transition takes it, and only one of a name. One left waiting by a car that has
// gone would start the fire again with nothing to shoot, or stop it with a car still listed.
void Weapon_T2_Helper::AttackOn() const {
    if (WeaponAni) WeaponAni->ResetTrigger(kAttackOff);
    Animate(kAttackOn);
}

void Weapon_T2_Helper::AttackOff() const {
    if (WeaponAni && !(mFireArea && mFireArea->Aims())) WeaponAni->ResetTrigger(kAttackOn);
    Animate(kAttackOff);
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
