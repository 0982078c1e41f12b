#pragma once

#include "engine/scene/node.h"
#include "engine/tween/targets.h"

namespace engine {

/// Gives a node a rectangle, in canvas units, that is anchored in the rectangle of its parent. The node's position is
/// the rectangle's pivot, so either can be moved. Every change reaches the children before the call returns.
class RectTransform final : public Component, public Anchored {
public:
    /// The node's own, added when it has none.
    static RectTransform& Of(Node& node);

    /// A layout on the parent leaves this one where it is.
    bool ignoreLayout = false;

    /// Shares of the parent's rectangle, from its lower left corner. Apart, they stretch this one along with it.
    Vec2 AnchorMin() const { return mAnchorMin; }
    Vec2 AnchorMax() const { return mAnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    /// The share of its own size at which the node sits.
    Vec2 Pivot() const { return mPivot; }
    void SetPivot(Vec2 pivot);

    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const override { return Vec2(GetNode().LocalPosition()) - mAnchorPoint; }
    void SetAnchoredPosition(Vec2 position) override;
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    /// What it adds to the span between the anchors: its size, unless it stretches.
    Vec2 SizeDelta() const { return mSizeDelta; }
    void SetSizeDelta(Vec2 delta);
    /// The size that results, before the node's scale.
    Vec2 Size() const { return mSize; }
    float Width() const { return mSize.x; }
    float Height() const { return mSize.y; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    void SetWidth(float width) { SetSize({width, mSize.y}); }
    void SetHeight(float height) { SetSize({mSize.x, height}); }

    /// Places the lower left corner from the lower left anchor, and the upper right one from the upper right anchor.
    void SetOffsets(Vec2 lowerLeft, Vec2 upperRight);
    /// Covers the parent, and `overhang` more on every side.
    void Stretch(float overhang = 0);

    /// In the node's own space.
    Rect LocalRect() const { return {-mPivot * mSize, mSize}; }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnRearranged() override;

    Ref<RectTransform> ParentFrame() const;
    Vec2 AnchorSpan() const { return mParentRect.size * (mAnchorMax - mAnchorMin); }
    void Settle();
    void TakeParentRect();
    /// Works out the size and the anchor point, and moves the node so that it keeps its anchored position.
    void Resolve();

    Vec2 mAnchorMin{0.5f};
    Vec2 mAnchorMax{0.5f};
    Vec2 mPivot{0.5f};
    Vec2 mSizeDelta;

    Rect mParentRect;
    Rect mResolvedRect;  // what the children were last anchored in
    Vec2 mAnchorPoint;   // in the parent's space
    Vec2 mSize;
    bool mSettled = false;
};

/// A component that works with its node's rectangle.
class Widget : public Component {
public:
    RectTransform& Frame() const {
        if (!mFrame) mFrame = RectTransform::Of(GetNode());
        return *mFrame;
    }

protected:
    void OnCreate() override { Frame(); }

private:
    mutable Ref<RectTransform> mFrame;
};

}  // namespace engine
