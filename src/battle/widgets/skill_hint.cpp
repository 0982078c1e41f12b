/*
 * Keeps a sight over one car by converting the car's position into the HUD's space on every late
 * update. Showing and hiding act only on a change of state, so they can be called repeatedly.
 */
#include "battle/widgets/skill_hint.h"

#include "app/state/game_manager.h"
#include "engine/scene/templates.h"

namespace battle {

SkillHint& SkillHint::Create(Node& hud, Node& car) {
    SkillHint& hint = Instantiate("Effect/UIeffect/aim", hud).Add<SkillHint>();
    hint.GetNode().SetAsFirstSibling();  // under the read-outs
    hint.mCar = car;
    hint.ParentRT = hud;
    hint.GetNode().SetActive(false);
    return hint;
}

void SkillHint::Show() {
    if (std::exchange(isShow, true)) return;
    GetNode().SetActive(true);
    // Placed at once, so that it does not appear where it was last hidden.
    Follow();
}

void SkillHint::Hide() {
    if (std::exchange(isShow, false)) GetNode().SetActive(false);
}

void SkillHint::Follow() {
    if (!mCar) return Hide();
    const Vec2 point = GameManager::getInstance().GetUIPosition(*ParentRT, mCar->Position());
    GetNode().SetLocalPosition(Vec3(point, 0));
}

}  // namespace battle
