#pragma once

#include "engine/physics/contacts.h"
#include "vehicles/weapons/attack_area.h"

namespace vehicles {

/// Hits a car once as it runs into it. The next hit needs both a parting and `CD` seconds.
class Weapon_T100 : public AttackArea, public ContactListener {
public:
    Callback<const Car&, Vec3> AttackEffectCallback;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;
};

/// Type 100: a bumper that is always open. Without attack power it is mere armour, and has no attack area.
class Weapon_T100_Helper : public WeaponHelper {
    void RefreshAttributes() override;
};

}  // namespace vehicles
