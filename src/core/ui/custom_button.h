#pragma once

#include "core/ui/button_base.h"

namespace core {

/// The button of every view. It clicks when the finger lifts over it; sliding off undoes the press, and sliding back
/// presses it again.
class CustomButton : public ButtonBase {
public:
    enum class TouchAction { none, Fade, Scale, UpMove };

    TouchAction touchAction = TouchAction::none;
    Event<> onTouchBegin;
    /// After the click, and also when the press is undone.
    Event<> onTouchEnd;

    /// A disabled button ignores new presses; one that is in force still completes.
    void setEnable(bool enable) { mEnabled = enable; }

    void OnPointerDown(const PointerEvent& /*event*/) override { Touch(); }
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    /// Hidden while it was held, it never saw the finger lift.
    void OnEnable() override { Untouch(); }

private:
    void Touch();
    void Untouch();
    void ShowFeedback(bool pressed) const;

    Vec3 mSavedLocalPosition;
    bool mEnabled = true;
};

constexpr auto EnumNames(CustomButton::TouchAction) {
    return NameList("none", "Fade", "Scale", "UpMove");
}

}  // namespace core
