#include "vehicles/weapons/contact_weapon.h"

#include "engine/base/log.h"
#include "vehicles/car/car.h"

namespace vehicles {
namespace {

constexpr std::string_view kCloseWeapon = "CloseWeapon";

/// The car in contact, unless it and the weapon's are both AI cars.
Ref<Car> Foe(const WeaponHelper& weapon, const Collider& collider) {
    const Ref<Car> car = CarInContact(collider);
    return car && (weapon.IsHost || car->IsHost) ? car : nullptr;
}

}  // namespace

// ---- Zones ----

void ContactWeaponHelper::DoOpen() {
    Cancel(kCloseWeapon);
    WeaponHelper::DoOpen();
}

void ContactWeaponHelper::OnTriggerStay(Collider& other) {
    const Ref<Car> car = mHabits.brawls ? CarInContact(other) : Foe(*this, other);
    if (!IsStanding(car)) return;
    if (std::ranges::count(StayObjects, car) == 0) StayObjects.push_back(car);
    DoOpen();
}

void ContactWeaponHelper::OnTriggerExit(Collider& other) {
    Dismiss(CarInContact(other));
}

// A car that is removed leaves without a notice.
void ContactWeaponHelper::OnUpdate() {
    Dismiss(nullptr);
}

void ContactWeaponHelper::Dismiss(Ref<Car> leaver) {
    if (!DropCars(StayObjects, leaver)) return;
    Log::Debug("StayObjects.Count : {}", StayObjects.size());
    if (StayObjects.empty()) ReadyOff();
}

void ContactWeaponHelper::ReadyOff() {
    After(kCloseWeapon, ResumeTime, [this] { CloseWeapon(); });
}

void SentryWeaponHelper::OnTriggerEnter(Collider& other) {
    const Ref<Car> car = Foe(*this, other);
    if (!IsStanding(car)) return;
    mIntruder = car;
    DoOpen();
}

void SentryWeaponHelper::OnTriggerExit(Collider& other) {
    if (IsStanding(Foe(*this, other))) DoClose();
}

void SentryWeaponHelper::OnUpdate() {
    if (!IsStanding(mIntruder)) DoClose();
}

// ---- Attack areas ----

void LockingArea::OnTriggerStay(Collider& other) {
    if (!Open || IsStayAttack) return;
    const Ref<Car> car = Touched(other);
    if (!IsStanding(car)) return;
    Log::Debug("Enter:{}", other.GetNode().Name());
    BeAttackedCar = car;
    IsStayAttack = true;
    mUpdateTime = 0;
    OnLock();
}

void LockingArea::OnTriggerExit(Collider& other) {
    if (!BeAttackedCar || Touched(other) != BeAttackedCar) return;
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
        IsLeft = mWeaponHelper->IsOnLeft(*BeAttackedCar);
    }
    if (AttackOnce) CheckAttackPoint();
}

void SweepingArea::CheckAttackPoint() {
    Car& car = *BeAttackedCar;
    const Vec3 point = CheckPoint->Position(), offset = point - car.Position();
    if (!(IsLeft ? offset.x < 0 : offset.x > 0) || !Connects(offset)) return;
    AttackOnce = false;
    Strike(car);
    OnHit(car);
    AttackOnEffCallback(car, point);
}

}  // namespace vehicles
