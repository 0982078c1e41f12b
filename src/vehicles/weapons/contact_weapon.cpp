/*
 * Turns trigger contacts into opening, closing and hitting for weapons that work by themselves.
 * The helpers watch a zone: one keeps a list of the cars in it and closes some time after the list
 * empties, the other follows the last foe to enter. The attack areas hold a single target, which
 * they check every frame, and the sweeping kind adds a swing that must pass the target before it
 * strikes. Cars can vanish without an exit contact, so the per-frame updates look for that as
 * well.
 */
#include "vehicles/weapons/contact_weapon.h"

#include "engine/base/log.h"
#include "vehicles/car/car.h"

namespace vehicles {
namespace {

constexpr std::string_view kCloseWeapon = "CloseWeapon";

/// It stands, and it or the weapon's car is the player's.
bool IsFoe(const WeaponHelper& weapon, const Ref<Car>& car) {
    return IsStanding(car) && (weapon.IsHost || car->IsHost);
}

}  // namespace

// ---- Zones ----

void ContactWeaponHelper::DoOpen() {
    CancelClose();
    WeaponHelper::DoOpen();
}

Ref<Car> ContactWeaponHelper::Visitor(const Collider& collider) const {
    return mHabits.wakesAtBoxes && !IsHost ? Car::Of(collider) : Car::Touching(collider);
}

void ContactWeaponHelper::CancelClose() {
    Cancel(kCloseWeapon);
}

void ContactWeaponHelper::OnTriggerEnter(Collider& other) {
    if (mHabits.wakesOnEntry) Welcome(other);
}

void ContactWeaponHelper::OnTriggerStay(Collider& other) {
    if (!mHabits.wakesOnEntry) Welcome(other);
}

void ContactWeaponHelper::Welcome(const Collider& other) {
    const Ref<Car> car = Visitor(other);
    if (!(mHabits.brawls ? IsStanding(car) : IsFoe(*this, car))) return;
    // Stay contacts repeat, so a car is listed once; a duplicate would hold the weapon open.
    if (std::ranges::count(StayObjects, car) == 0) StayObjects.push_back(car);
    DoOpen();
}

void ContactWeaponHelper::OnTriggerExit(Collider& other) {
    const Ref<Car> car = Visitor(other);
    Dismiss(car);
    OnZoneLeft(car);
}

// A car that is removed leaves without a notice.
void ContactWeaponHelper::OnUpdate() {
    Dismiss(nullptr);
}

void ContactWeaponHelper::Dismiss(Ref<Car> leaver) {
    if (!DropCars(StayObjects, leaver)) return;
    Log::Debug("StayObjects.Count : {}", StayObjects.size());
    // Reached only when a car has just been dropped, so an empty zone does not restart the
    // countdown every frame.
    if (StayObjects.empty()) ReadyOff();
}

void ContactWeaponHelper::ReadyOff() {
    After(kCloseWeapon, ResumeTime, [this] { CloseWeapon(); });
}

void SentryWeaponHelper::OnTriggerEnter(Collider& other) {
    const Ref<Car> car = Car::Touching(other);
    if (!IsFoe(*this, car)) return;
    mIntruder = car;
    DoOpen();
}

void SentryWeaponHelper::OnTriggerExit(Collider& other) {
    if (const Ref<Car> car = Car::Touching(other); IsStanding(car) && ClosesBehind(*car)) DoClose();
}

bool SentryWeaponHelper::ClosesBehind(Car& leaver) const {
    // For the player's weapon any standing car counts, for an AI car's weapon only the player.
    return IsFoe(*this, leaver);
}

void SentryWeaponHelper::OnUpdate() {
    if (!IsStanding(mIntruder)) DoClose();
}

// ---- Attack areas ----

void LockingArea::OnTriggerStay(Collider& other) {
    if (!IsStayAttack) LockOn(other);
}

void LockingArea::LockOn(const Collider& other) {
    const Ref<Car> car = Touched(other);
    if (!Open || !IsStanding(car)) return;
    Log::Debug("Enter:{}", other.GetNode().Name());
    BeAttackedCar = car;
    IsStayAttack = true;
    mUpdateTime = 0;
    OnLock();
}

void LockingArea::OnTriggerExit(Collider& other) {
    if (!IsStanding(Touched(other))) return;
    Log::Debug("Exit:{}", other.GetNode().Name());
    Release(false);
}

void LockingArea::OnUpdate() {
    if (IsStanding(BeAttackedCar))
        Attack();
    else if (IsStayAttack)
        Release(true);
}

void LockingArea::Release(bool destroyed) {
    BeAttackedCar = nullptr;
    IsStayAttack = false;
    OnRelease(destroyed);
}

void SweepingArea::Attack() {
    if (!mWeaponHelper) return;
    if (Beat()) {
        AttackOnAnimation();
        AttackOnce = true;
        // The side is fixed as the swing starts, so a target that changes sides midway does not
        // change the test.
        IsLeft = mWeaponHelper->IsOnLeft(*BeAttackedCar);
    }
    if (AttackOnce) CheckAttackPoint();
}

void SweepingArea::CheckAttackPoint() {
    Car& car = *BeAttackedCar;
    const Vec3 point = CheckPoint->Position(), offset = point - car.Position();
    // The point must have gone beyond the target's middle. On a left swing at a car at x -2, a
    // point at -1.5 gives 0.5 and waits, while one at -2.5 gives -0.5 and may hit.
    if (!(IsLeft ? offset.x < 0 : offset.x > 0) || !Connects(offset)) return;
    AttackOnce = false;
    AttackOnEffCallback(car, point);  // first, because the blow that wins the level silences the weapons
    Strike(car);
    OnHit(car);
}

}  // namespace vehicles
