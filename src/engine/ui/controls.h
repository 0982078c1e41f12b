#pragma once

#include "engine/base/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// A plain button, without feedback. A drag that begins on it goes to an enclosing scroll view.
class Button : public Widget, public PressHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent& /*event*/) override { onClick(); }
};

/// A click flips it.
class Toggle : public Widget, public PressHandler {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return mOn; }
    /// A change raises `onValueChanged`.
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent& /*event*/) override { SetOn(!mOn); }
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { ShowMark(); }
    void ShowMark();

    Ref<Node> mMark;
    bool mOn = false;
};

/// A handle that slides along its parent's rectangle; also serves as a slider.
class Scrollbar : public Widget, public PressHandler, public DragHandler {
public:
    Event<float> onValueChanged;

    /// From 0, left or bottom, to 1.
    float Value() const { return mValue; }
    /// Clamped. A change raises `onValueChanged`.
    void SetValue(float value);

    /// A press beside the handle brings it there.
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { PlaceHandle(); }
    void PlaceHandle();
    /// The share of the track's length at which the finger is.
    float ShareAt(const PointerEvent& event) const;

    Ref<RectTransform> mHandle;
    bool mVertical = false;
    float mValue = 0;
    float mHandleShare = 0.2f;
    float mGrip = 0;  // from the handle's start to the finger, as a share of the track
};

}  // namespace engine
