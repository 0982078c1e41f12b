/*
 * Lands one blow on a standing car while open, then ignores contacts until CD has passed. The
 * helper shows each blow on the host car, and mirrors the rider toward the intruder when it opens.
 */
#include "vehicles/weapons/club.h"

#include "engine/animation/animator.h"
#include "engine/time/time.h"
#include "vehicles/car/car.h"

namespace vehicles {

void Weapon_T200::OnTriggerEnter(Collider& other) {
    const Ref<Car> car = Touched(other);
    if (!IsStanding(car) || !Open || AttackOnce) return;
    AttackOnce = true;
    AttackEffectCallback(HitPos->Position());
    Strike(*car);
}

void Weapon_T200::OnLateUpdate() {
    if (!AttackOnce) return;
    mUpdateTime += Time::Delta();
    if (mUpdateTime < CD) return;
    mUpdateTime = 0;
    AttackOnce = false;
}

void Weapon_T200_Helper::Init() {
    WeaponHelper::Init();
    Weapon_T200& area = AddArea<Weapon_T200>();
    area.HitPos = Part("HitPos");
    area.AttackEffectCallback = {*this, [this](Vec3 pos) { AttackEffectCallback(pos); }};
}

void Weapon_T200_Helper::AttackEffectCallback(Vec3 pos) const {
    if (const Ref<Car> host = mGameWorldMap->GetHost()) ShowBlow(*host, pos);
}

// The rider's animation strikes to the right.
void Weapon_T200_Helper::OnOpen() {
    if (!WeaponAni) return;
    Animate("attackOn");
    const bool isLeft = mIntruder && IsOnLeft(*mIntruder);
    Node& rider = WeaponAni->GetNode();
    Vec3 scale = rider.LocalScale();
    // Sets the sign and keeps the size, so opening twice on one side does not flip the rider back:
    // -1.2 stays -1.2 for the left and becomes 1.2 for the right.
    scale.x = std::copysign(scale.x, isLeft ? -1.f : 1.f);
    rider.SetLocalScale(scale);
}

}  // namespace vehicles
