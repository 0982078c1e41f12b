#pragma once

#include "vehicles/weapons/skill_weapon.h"

namespace vehicles {

class Weapon_T301 : public SkillArea {
    void OnUpdate() override { Attack(); }
};

/// Type 301: a turret that fires a homing missile from each of its barrels in turn. "Dummy002" turns about y and
/// "Dummy003" pitches about x, both from zero.
class Weapon_T301_Helper : public SkillTurretHelper {
protected:
    void Init() override;
    /// Every child of the pitch axis.
    virtual std::vector<Ref<Node>> FindFirePoints() const { return XAixs->Children(); }
    void AttackOnAnimation(Callback<> completion, int idx) override;
    void Launch(Callback<> completion, int idx);

private:
    void OnOpen() override { RunFor(Duration); }
    void OnClose() override;
    void OnLateUpdate() override;
    void AimAt(const Car& car);
    void Land(const Callback<>& completion);

    std::vector<Ref<Node>> FirePoss;
    Ref<Node> YAixs, XAixs;
    Quat savedYAixsRotation, savedXAixsRotation;  // at rest
};

/// Type 300: the same turret with one barrel, "FirePos", which recoils.
class Weapon_T300_Helper : public Weapon_T301_Helper {
    std::vector<Ref<Node>> FindFirePoints() const override { return {Part("FirePos")}; }
    void AttackOnAnimation(Callback<> completion, int idx) override;
};

}  // namespace vehicles
