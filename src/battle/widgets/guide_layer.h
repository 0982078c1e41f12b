#pragma once

#include "battle/battle.h"
#include "core/ui/view.h"

namespace battle {

/// Points a finger at one button, which it lifts above a backdrop that stops every other touch, until that is clicked.
class GuideLayer final : public View {
public:
    /// The names are part of stored keys.
    enum class Type { none, challenge };

    /// While a guide is up, that one is returned as it is. `offset` is the finger's from the target, in canvas units.
    static GuideLayer& Create(Node& parent, Node& target, CustomButton& button, Vec3 offset = kZero);

private:
    void UpdatePanel();
    void ResetUI();
    void ClosePanel();

    static inline Global<Ref<GuideLayer>> sInstance;

    Ref<Node> mFloatObject, mFloatObjectParent;
    Ref<CustomButton> mFloatButton;
    Vec3 mOffset;

    Child<> ccUILayer{this, "UILayer"};
    Child<> ccfingerLayer{this, "fingerLayer"};
};

constexpr auto EnumNames(GuideLayer::Type) {
    return NameList("none", "challenge");
}

}  // namespace battle
