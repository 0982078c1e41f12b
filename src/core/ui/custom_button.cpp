/*
 * Follows a press by where the pointer is: dragging off the button undoes the touch, dragging back
 * on starts it again, and a release clicks only while it is touched. Sound, feedback and touch
 * events hang on these changes, not on the single pointer events.
 */
#include "core/ui/custom_button.h"

#include "core/ui/choice_gate.h"
#include "core/ui/ui_host.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace core {
namespace {

constexpr Vec3 kLift{2, 9, 0};

}  // namespace

void CustomButton::OnPointerUp(const PointerEvent& event) {
    if (mTouched) Click(event);
    // A click handler may destroy the button, and then its members must not be used.
    if (IsAlive()) Untouch();
}

void CustomButton::OnDrag(const PointerEvent& event) {
    const Ref<Node> hovered = event.Hovered();
    if (hovered && hovered->IsWithin(GetNode()))
        Touch();
    else
        Untouch();
}

void CustomButton::Describe(Fields& fields) {
    ButtonBase::Describe(fields);
    fields("touchAction", touchAction);
}

void CustomButton::OnStart() {
    GetNode().GetOrAdd<CanvasGroup>();
    // Both ends of the `UpMove` feedback are measured from here, so an interrupted move cannot
    // make the button drift.
    mSavedLocalPosition = GetNode().LocalPosition();
}

void CustomButton::Touch() {
    // Drag events keep coming while the pointer is over the button; `mTouched` stops them from
    // repeating the sound.
    if (mTouched || !mEnabled || !ChoiceGate::Admits(GetNode())) return;
    ShowFeedback(true);
    PlayPressSound();
    onTouchBegin();
    if (const Ref<UiHost> host = UiHost::Current()) host->PressFeedback();
    mTouched = true;
}

void CustomButton::Untouch() {
    if (!mTouched) return;
    ShowFeedback(false);
    onTouchEnd();
    mTouched = false;
}

void CustomButton::ShowFeedback(bool pressed) const {
    switch (touchAction) {
        case TouchAction::none: break;
        case TouchAction::Fade: ShowFade(pressed); break;
        case TouchAction::Scale: ShowGrowth(pressed); break;
        case TouchAction::UpMove:
            tween::Kill(GetNode());
            tween::LocalMove(GetNode(), mSavedLocalPosition + (pressed ? kLift : kZero), kFeedbackSeconds)
                .Ease(pressed ? Ease::OutSine : Ease::InSine)
                .RealTime();
            break;
    }
}

}  // namespace core
