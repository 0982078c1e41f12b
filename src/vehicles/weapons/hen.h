#pragma once

#include "vehicles/weapons/skill_weapon.h"

namespace vehicles {

/// It keeps its target when it closes, so eggs in the air still hit.
class Weapon_T331 : public SkillArea {
    void OnUpdate() override {
        if (Open) Attack();
    }
};

/// Type 331: a hen who sleeps until the skill wakes her, and then throws homing eggs.
class Weapon_T331_Helper : public SkillTurretHelper {
    void Init() override;
    void OnOpen() override;
    void OnClose() override;
    void OnLateUpdate() override;
    void AttackOnAnimation(Callback<> completion, int idx) override;
    void Land(Node& egg, const Callback<>& completion);

    Ref<Node> FirePos;
    std::vector<Ref<Node>> IdleEffects;  // feathers, while she is awake
    Ref<Node> HeadEffect;                // snores, while she is not
};

}  // namespace vehicles
