/*
 * Keeps the state of toggles and scrollbars and shows it. Both setters store the new value, update
 * the view and only then raise the event, so listeners see the finished state, and setting the
 * same value again does nothing.
 */
#include "engine/ui/controls.h"

#include "engine/scene/fields.h"
#include "engine/ui/screen_space.h"

namespace engine {

void Toggle::SetOn(bool on) {
    if (std::exchange(mOn, on) == on) return;
    ShowMark();
    onValueChanged(on);
}

void Toggle::Describe(Fields& fields) {
    fields("isOn", mOn);
    fields("mark", mMark);
}

void Toggle::ShowMark() {
    if (mMark) mMark->SetActive(mOn);
}

void Scrollbar::SetValue(float value) {
    // NaN differs even from itself, so it would count as a change each time.
    value = std::isnan(value) ? 0 : Clamp01(value);
    if (std::exchange(mValue, value) == value) return;
    PlaceHandle();
    onValueChanged(value);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    // At value 0.5 and a handle share of 0.2 the handle starts at 0.4, so a finger at 0.45 has a
    // grip of 0.05.
    mGrip = ShareAt(event) - mValue * (1 - mHandleShare);
    if (mGrip >= 0 && mGrip <= mHandleShare) return;
    // A press beside the handle centres it under the finger, as far as the track's ends allow.
    mGrip = mHandleShare / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // With that grip, a finger at 0.65 puts the start at 0.6 of the 0.8 there is to travel, which
    // is the value 0.75.
    SetValue(InverseLerp(0, 1 - mHandleShare, ShareAt(event) - mGrip));
}

void Scrollbar::Describe(Fields& fields) {
    fields("handle", mHandle);
    fields("vertical", mVertical);
    fields("value", mValue);
    fields("handleShare", mHandleShare);
}

void Scrollbar::PlaceHandle() {
    if (!mHandle) return;
    const int axis = mVertical ? 1 : 0;
    Vec2 min(0), max(1);
    min[axis] = mValue * (1 - mHandleShare);
    max[axis] = min[axis] + mHandleShare;
    mHandle->SetAnchors(min, max);
}

float Scrollbar::ShareAt(const PointerEvent& event) const {
    // The handle's anchors are shares of its parent, so the finger is measured against the same
    // rectangle.
    const RectTransform& track = mHandle ? RectTransform::Of(*mHandle->GetNode().Parent()) : Frame();
    const Vec2 finger = ScreenToLocal(track.GetNode(), event.position).value_or(Vec2());
    const Rect rect = track.LocalRect();
    const int axis = mVertical ? 1 : 0;
    return InverseLerp(rect.min[axis], rect.Max()[axis], finger[axis]);
}

}  // namespace engine
