#pragma once

#include "vehicles/weapons/skill_weapon.h"

namespace vehicles {

class Weapon_T332 : public SkillArea {
    void OnLateUpdate() override { Attack(); }
};

/// Type 332: a flame that stretches to one car and stays on it, marked or not, until it is destroyed.
class Weapon_T332_Helper : public SkillTurretHelper {
public:
    void DisabledHelper() override;

private:
    void Init() override;
    void OnOpen() override;
    void OnClose() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void AttackOnAnimation(Callback<> completion, int /*idx*/) override { completion(); }
    void AimAt(const Car& car);
    void SetFlame(bool lit);

    Quat savedYAixsRotation;  // the whole weapon turns
    Ref<Car> CurTarget;       // a wreck stays here, and under the nozzle, until another car is marked
    bool FireEffectIsOn = false;
    std::string mRoar;    // a sound key, kept because the weapon's object may go before the helper
    Ref<Node> FireTrans;  // the flame, one unit long
    Ref<Animator> FireAnimator;
    Ref<Node> QiObject;  // a ring of heat around the weapon while it is open
};

}  // namespace vehicles
