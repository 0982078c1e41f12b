#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Lets the finger slide a rectangle, the content, within its parent, the viewport. It coasts and springs back on real
/// time. Code scrolls by setting the content's anchored position.
class ScrollView : public Widget, public DragHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    /// The content can be pulled a little past its ends.
    bool elastic = true;

    void StopMoving() { mVelocity = {}; }
    void TurnWheel(float notches);

    void OnDragPossible(const PointerEvent& /*event*/) override { StopMoving(); }
    /// Only takes hold at the finger, so an item that forwards its events may call it on a press as well.
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { mHeld = false; }

    void Describe(Fields& fields) override;

private:
    void OnDisable() override;
    void OnLateUpdate() override;

    RectTransform& Viewport() const;
    Vec2 Axes() const { return {horizontal, vertical}; }
    /// The anchored position nearest to this one at which the content lies within its ends.
    Vec2 WithinEnds(Vec2 position) const;

    Vec2 mGrip;          // the content's anchored position less the finger's, in the viewport's space
    Vec2 mLastPosition;  // of the content, while it is held
    Vec2 mVelocity;      // units a second
    bool mHeld = false;
};

}  // namespace engine
