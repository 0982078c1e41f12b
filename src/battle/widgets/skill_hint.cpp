#include "battle/widgets/skill_hint.h"

#include "app/state/game_manager.h"
#include "engine/scene/templates.h"

namespace battle {

SkillHint& SkillHint::Create(Node& hud, Node& car) {
    SkillHint& hint = Instantiate("Effect/UIeffect/aim", hud).Add<SkillHint>();
    hint.GetNode().SetAsFirstSibling();  // under the read-outs
    hint.mCar = car;
    hint.Hide();
    return hint;
}

void SkillHint::Show() {
    GetNode().SetActive(true);
    Follow();
}

void SkillHint::Follow() {
    if (!mCar) return Hide();
    const Vec2 point = GameManager::getInstance().GetUIPosition(*GetNode().Parent(), mCar->Position());
    GetNode().SetLocalPosition(Vec3(point, 0));
}

}  // namespace battle
