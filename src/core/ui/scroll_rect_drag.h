#pragma once

#include "core/ui/button_base.h"
#include "engine/ui/scroll_view.h"

namespace core {

/// The button of an item in a list. A drag scrolls the list around it and cancels the click.
class ScrollRectDrag : public ButtonBase {
public:
    enum class DragAction { Fade, Scale };

    DragAction dragAction = DragAction::Fade;
    /// Each is raised after the list has had the event.
    Event<const PointerEvent&> onBeginDrag, onDrag, onEndDrag;

    /// An item that is not clickable still scrolls and still sounds.
    void SetClickAble(bool enable) { mClickable = enable; }
    void SetFadeAble(bool enable) { mFadeable = enable; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void Describe(Fields& fields) override;

private:
    void SetTouched(bool touched);
    void PassToList(void (ScrollView::*handler)(const PointerEvent&), const PointerEvent& event) const;

    bool mClickable = true;
    bool mFadeable = true;
};

constexpr auto EnumNames(ScrollRectDrag::DragAction) {
    return NameList("Fade", "Scale");
}

}  // namespace core
