#pragma once

#include "vehicles/weapons/contact_weapon.h"

namespace vehicles {

/// Punches as soon as it has a target, and knocks it aside. The lesson on side weapons is taught with it.
class Weapon_T4 : public SweepingArea {
    void OnLock() override;
    void OnHit(Car& car) override;
};

/// Type 4: the side ram.
class Weapon_T4_Helper : public ContactWeaponHelper {
public:
    Weapon_T4_Helper() : ContactWeaponHelper({.brawls = true, .wakesOnEntry = true}) {}

private:
    void Init() override;
    void AttackOnAnimation();
    void AttackOnEffCallback(const Car& car, Vec3 pos);

    Ref<Node> mFireEffect;  // on the check point; played with each punch
};

}  // namespace vehicles
