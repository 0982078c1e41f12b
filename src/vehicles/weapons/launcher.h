#pragma once

#include "vehicles/weapons/skill_weapon.h"

namespace vehicles {

/// One shot a beat.
class Weapon_T300 : public SkillArea {
    void OnUpdate() override { Attack(); }
};

/// A volley a beat.
class Weapon_T301 : public Weapon_T300 {
public:
    using SkillArea::AttackCount;
};

/// A turret that fires homing missiles. "Dummy002" turns about y and "Dummy003" pitches about x, both from zero.
class LauncherHelper : public SkillTurretHelper {
protected:
    void Init() override;
    void Launch(const Callback<>& completion, Node& firePos);

    Ref<Node> XAixs;

private:
    void OnOpen() override { RunFor(Duration); }
    void OnClose() override;
    void OnLateUpdate() override;
    void AimAt(const Car& car);
    void Land(const Callback<>& completion);

    Ref<Node> YAixs;
    Quat savedYAixsRotation, savedXAixsRotation;  // at rest
};

/// Type 300: one barrel, which recoils.
class Weapon_T300_Helper : public LauncherHelper {
    void Init() override;
    void AttackOnAnimation(Callback<> completion, int idx) override;

    Ref<Node> FirePos;
};

/// Type 301: every child of the pitch axis is a barrel, and they fire in turn.
class Weapon_T301_Helper : public LauncherHelper {
    void Init() override;
    void AttackOnAnimation(Callback<> completion, int idx) override;

    std::vector<Ref<Node>> FirePoss;
};

}  // namespace vehicles
