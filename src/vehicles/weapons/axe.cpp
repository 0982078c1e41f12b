/*
 * An axe that locks onto a car in its area and strikes when the car is within reach. The area
 * reports each stage through callbacks, which the helper turns into animations, effects and
 * closing.
 */
#include "vehicles/weapons/axe.h"

namespace vehicles {
namespace {

constexpr float kReachAlong = 1;
constexpr float kReachUp = 0.5f;

}  // namespace

void Weapon_T6::OnTriggerEnter(Collider& other) {
    if (mLateComers.Comes(Touched(other), Open)) LockOn(other);
}

void Weapon_T6::OnTriggerStay(Collider& other) {
    // Catches a car that was already inside when the axe opened; `Stays` lets it through once, so
    // the lock is not repeated every frame.
    if (mLateComers.Stays(Touched(other), Open)) LockOn(other);
}

void Weapon_T6::OnTriggerExit(Collider& other) {
    mLateComers.Forget(Touched(other));
    LockingArea::OnTriggerExit(other);
}

bool Weapon_T6::Connects(Vec3 offset) const {
    // The limits are inclusive and x is not checked: (5, 0.5, -1) connects, (0, 0.6, 0) does not.
    return std::abs(offset.z) <= kReachAlong && std::abs(offset.y) <= kReachUp;
}

void Weapon_T6::OnRelease(bool destroyed) {
    destroyed ? AttackReadyOffCallback() : AttackOffCallback();
}

void Weapon_T6_Helper::Init() {
    WeaponHelper::Init();
    Weapon_T6& area = AddArea<Weapon_T6>();
    area.CheckPoint = Part("CheckPoint");
    area.AttackOnAnimation = {*this, [this] { AttackOnCallback(); }};
    area.AttackOnEffCallback = {*this, [this](const Car& car, Vec3 point) { ShowBlow(car, point + kUp); }};
    area.AttackOffCallback = {*this, [this] { AttackOffCallback(); }};
    area.AttackReadyOffCallback = {*this, [this] { AttackReadyOffCallback(); }};
}

void Weapon_T6_Helper::AttackOnCallback() {
    InAttackState = true;
    Animate("attackOn");
}

void Weapon_T6_Helper::AttackOffCallback() {
    // The exchange plays the animation only if an attack was on, so a repeated call does nothing.
    if (std::exchange(InAttackState, false)) Animate("attackOff");
}

// Its target is destroyed: it closes at once, and a close that its zone asked for is called off.
void Weapon_T6_Helper::AttackReadyOffCallback() {
    // Cleared before closing, so that an `AttackOffCallback` from here on does not play the
    // animation a second time.
    InAttackState = false;
    Animate("attackOff");
    CancelClose();
    DoClose();
}

}  // namespace vehicles
