#include "engine/ui/rect_transform.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace engine {

RectTransform& RectTransform::Of(Node& node) {
    RectTransform& frame = node.GetOrAdd<RectTransform>();
    frame.Settle();
    return frame;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    mAnchorMin = min;
    mAnchorMax = max;
    Resolve();
}

void RectTransform::SetPivot(Vec2 pivot) {
    mPivot = pivot;
    Resolve();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    GetNode().SetLocalPosition({position + mAnchorPoint, GetNode().LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    if (std::exchange(mSizeDelta, delta) != delta) Resolve();
}

void RectTransform::SetOffsets(Vec2 lowerLeft, Vec2 upperRight) {
    SetSizeDelta(upperRight - lowerLeft);
    SetAnchoredPosition(lowerLeft + mSizeDelta * mPivot);
}

void RectTransform::Stretch(float overhang) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets(Vec2(-overhang), Vec2(overhang));
}

void RectTransform::Describe(Fields& fields) {
    Vec2 position = AnchoredPosition();
    fields("anchorMin", mAnchorMin);
    fields("anchorMax", mAnchorMax);
    fields("pivot", mPivot);
    fields("position", position);
    fields("size", mSizeDelta);
    fields("ignoreLayout", ignoreLayout);
    if (fields.Reading()) SetAnchoredPosition(position);
}

void RectTransform::OnCreate() {
    WatchNode();
    Settle();
}

// Creation hooks run children first, and they may measure. So the first rectangle of a new tree to be asked lays out
// the whole tree from its top.
void RectTransform::Settle() {
    if (mSettled) return;
    const Ref<Node> parent = GetNode().Parent();
    if (const Ref<Canvas> canvas = parent ? parent->Get<Canvas>() : nullptr) canvas->FitToScreen();
    if (const Ref<RectTransform> above = ParentFrame()) above->Settle();
    if (mSettled) return;
    TakeParentRect();
    Resolve();
    if (const Ref<Canvas> canvas = Get<Canvas>()) canvas->FitToScreen();
}

// The node has decided where it lies under its new parent; the anchored position follows from that.
// This cannot wait, since sizes are readable at once. It only moves nodes, and so leaves the tree as it is.
void RectTransform::OnRearranged() {
    const Vec3 position = GetNode().LocalPosition();
    TakeParentRect();
    Resolve();
    GetNode().SetLocalPosition(position);
}

Ref<RectTransform> RectTransform::ParentFrame() const {
    const Ref<Node> parent = GetNode().Parent();
    return parent ? parent->Get<RectTransform>() : nullptr;
}

void RectTransform::TakeParentRect() {
    const Ref<RectTransform> above = ParentFrame();
    mParentRect = above ? above->LocalRect() : Rect{};
}

void RectTransform::Resolve() {
    const Vec2 anchorPoint = mParentRect.min + mParentRect.size * glm::mix(mAnchorMin, mAnchorMax, mPivot);
    const Vec2 shift = anchorPoint - std::exchange(mAnchorPoint, anchorPoint);
    GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec3(shift, 0));
    mSize = AnchorSpan() + mSizeDelta;

    const bool resized = std::exchange(mResolvedRect, LocalRect()) != LocalRect();
    if (std::exchange(mSettled, true) && !resized) return;
    for (const auto& child : GetNode().ChildView()) {
        if (const Ref<RectTransform> frame = child->Get<RectTransform>()) {
            frame->mParentRect = mResolvedRect;
            frame->Resolve();
        }
    }
}

}  // namespace engine
