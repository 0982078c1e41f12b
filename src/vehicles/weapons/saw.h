#pragma once

#include "vehicles/weapons/contact_weapon.h"

namespace vehicles {

/// Grinds at one car for as long as it touches it.
class Weapon_T1 : public LockingArea {
public:
    const WeaponTemplate* mTemplate = nullptr;
    Callback<> HitOnce;

private:
    void Attack() override;
    void OnRelease(bool destroyed) override;

    Ref<Node> AttackParticle;  // made at the first hit, and played again at each
};

/// Type 1: saws and drills.
class Weapon_T1_Helper : public ContactWeaponHelper {
public:
    Weapon_T1_Helper()
        : ContactWeaponHelper({.openTrigger = "attackOn", .closeTrigger = "attackOff", .wakesAtBoxes = true}) {}

private:
    void Init() override;
};

}  // namespace vehicles
