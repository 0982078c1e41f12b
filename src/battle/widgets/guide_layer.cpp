/*
 * Borrows the target node for as long as the guide is up: the node moves into the guide's own
 * layer, and a click on the button moves it back and destroys the guide. The shared instance is
 * cleared on closing, so that the next request builds a new one.
 */
#include "battle/widgets/guide_layer.h"

namespace battle {

GuideLayer& GuideLayer::Create(Node& parent, Node& target, CustomButton& button, Vec3 offset) {
    if (const Ref<GuideLayer> live = *sInstance) return *live;
    GuideLayer& guide = Make<GuideLayer>("UI/Prefabs/GuideLayer", parent);
    sInstance = guide;
    guide.mFloatObject = target;
    guide.mFloatButton = button;
    guide.mOffset = offset;
    guide.UpdatePanel();
    return guide;
}

void GuideLayer::UpdatePanel() {
    constexpr float kLayoutSeconds = 0.01f;  // nothing is measured before the first frame has arranged it
    After(kLayoutSeconds, [this] { ResetUI(); });
}

void GuideLayer::ResetUI() {
    // Noted before the move, because closing needs it to hand the node back.
    mFloatObjectParent = mFloatObject->Parent();
    OnClick(*mFloatButton, [this] { ClosePanel(); });
    mFloatObject->SetParent(*ccUILayer);
    ccfingerLayer->SetLocalPosition(GetNode().InverseTransformPoint(mFloatObject->Position()) + mOffset);
}

void GuideLayer::ClosePanel() {
    mFloatButton->onClick.RemoveAllOf(*this);
    // The target sits inside the guide by now, so it has to leave before the guide is destroyed.
    mFloatObject->SetParent(mFloatObjectParent);
    sInstance = nullptr;
    GetNode().Destroy();
}

}  // namespace battle
