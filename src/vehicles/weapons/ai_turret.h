#pragma once

#include "vehicles/weapons/contact_weapon.h"

namespace vehicles {

/// Shoots the target that its helper gives it. The clock carries over from one target to the next.
class Weapon_T230 : public AttackArea {
public:
    Callback<const Car&> AttackEffectCallback;

private:
    void OnLateUpdate() override;
};

/// Type 230: an AI car's turret. While open it turns, as a whole, after the player's car.
class Weapon_T230_Helper : public SentryWeaponHelper {
    void Init() override;
    void OnLateUpdate() override;
    void AttackEffectCallback(const Car& car);

    Ref<Node> FirePos;
    Vec3 FirePosRotate;
};

}  // namespace vehicles
