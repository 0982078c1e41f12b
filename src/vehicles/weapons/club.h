#pragma once

#include "vehicles/weapons/contact_weapon.h"

namespace vehicles {

/// Hits the first car that it is swung into, and is harmless for `CD` seconds after.
class Weapon_T200 : public AttackArea, public ContactListener {
public:
    Ref<Node> HitPos;
    Callback<Vec3> AttackEffectCallback;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnLateUpdate() override;

    bool AttackOnce = false;
};

/// Type 200: a club in the hand of an AI car's rider, who turns to whichever side the player is on.
class Weapon_T200_Helper : public SentryWeaponHelper {
    void Init() override;
    void OnOpen() override;
    bool ClosesBehind(Car& /*leaver*/) const override { return true; }
    void AttackEffectCallback(Vec3 pos) const;
};

}  // namespace vehicles
