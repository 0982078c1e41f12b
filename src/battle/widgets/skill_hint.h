#pragma once

#include "app/state/scene_links.h"
#include "battle/battle.h"

namespace battle {

/// The sight that follows a car across the HUD while the skill would hit it.
class SkillHint final : public Component, public SkillMarker {
public:
    /// Hidden at first.
    static SkillHint& Create(Node& hud, Node& car);

    void Show() override;
    void Hide() override;

private:
    void OnLateUpdate() override { Follow(); }
    void Follow();

    Ref<Node> mCar;
    Ref<Node> ParentRT;  // the HUD, in whose space it is placed
    bool isShow = false;
};

}  // namespace battle
