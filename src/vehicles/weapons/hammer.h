#pragma once

#include "vehicles/weapons/skill_weapon.h"

namespace vehicles {

/// Strikes the ground at its fire point on every beat while it is open.
class Weapon_T330 : public BlastArea {
public:
    Ref<Node> FirePos;
    Callback<> AttackOnAnimation;

private:
    void OnUpdate() override;
};

/// Type 330: a hammer that leaps ahead of the car and grows, pounds the road, loses its head and then grows back.
/// It is mounted with its +x along the road.
class Weapon_T330_Helper : public AreaSkillHelper {
public:
    /// Lights the glow that says it is ready, once for each charge. Only a use puts that out.
    void SetHintTargets(bool show) override;
    void HelperActive() override { IdleEffectShow = false; }
    void DisabledHelper() override;

private:
    void Init() override;
    void OnOpen() override;
    void OnClose() override;
    void AttackOnAnimation();
    void FlyHammerBody(Node& head);
    void GrowBack();
    /// For `melt`, 0 is solid, 1 melted away.
    void DoMeltComplete(Node& part, float melt, float delay, Callback<> completion = {});

    Ref<Node> FirePos;
    Ref<Node> HammerRoot, HammerHandle, HammerBody;
    Ref<Node> IdleEffect;
    bool IdleEffectShow = false;
};

}  // namespace vehicles
