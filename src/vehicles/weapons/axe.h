#pragma once

#include "vehicles/weapons/contact_weapon.h"

namespace vehicles {

/// Chops at the last car to come, on every beat, and hits only when the blade comes down close to the target's middle.
class Weapon_T6 : public SweepingArea {
public:
    Callback<> AttackOffCallback;       ///< the target has got away
    Callback<> AttackReadyOffCallback;  ///< it is destroyed

private:
    // It turns to each car that comes in, and to none that merely stays.
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    // Unlike the ram, it chops only while open: a car that it has locked onto, and that its zone does not see (an AI
    // car beside an AI car), is spared once the zone has closed.
    void Attack() override {
        if (Open) SweepingArea::Attack();
    }
    bool Connects(Vec3 offset) const override;
    void OnRelease(bool destroyed) override;

    LateComers mLateComers;
};

/// Type 6: the side axe.
class Weapon_T6_Helper : public ContactWeaponHelper {
public:
    Weapon_T6_Helper() : ContactWeaponHelper({.openTrigger = "readyOn", .closeTrigger = "readyOff"}) {}

private:
    void Init() override;
    void AttackOnCallback();
    void AttackOffCallback();
    void AttackReadyOffCallback();

    bool InAttackState = false;  // it has chopped at its present target
};

}  // namespace vehicles
