/*
 * Shares one finger between a list item and the ScrollView above it. Presses and drags go to the
 * list first, while the item keeps its own press state. That state changes through SetTouched,
 * which also shows the feedback; a beginning drag clears it, so the lift that follows finds no
 * press and does not click.
 */
#include "core/ui/scroll_rect_drag.h"

#include "core/ui/choice_gate.h"

namespace core {

void ScrollRectDrag::OnPointerDown(const PointerEvent& event) {
    PassToList(&ScrollView::OnDragPossible, event);
    PassToList(&ScrollView::OnBeginDrag, event);
    if (mTouched || !ChoiceGate::Admits(GetNode())) return;
    SetTouched(true);
    PlayPressSound();
}

void ScrollRectDrag::OnPointerUp(const PointerEvent& event) {
    if (!mTouched) return;
    if (mClickable) Click(event);
    // A click handler may destroy this item, and then its press must not be touched any more.
    if (IsAlive()) SetTouched(false);
}

void ScrollRectDrag::OnBeginDrag(const PointerEvent& event) {
    SetTouched(false);
    PassToList(&ScrollView::OnBeginDrag, event);
    onBeginDrag(event);
}

void ScrollRectDrag::OnDrag(const PointerEvent& event) {
    PassToList(&ScrollView::OnDrag, event);
    onDrag(event);
}

void ScrollRectDrag::OnEndDrag(const PointerEvent& event) {
    PassToList(&ScrollView::OnEndDrag, event);
    onEndDrag(event);
}

void ScrollRectDrag::Describe(Fields& fields) {
    ButtonBase::Describe(fields);
    fields("dragAction", dragAction);
}

void ScrollRectDrag::SetTouched(bool touched) {
    // The new state is stored before the other checks, so an item without feedback still knows
    // that it is held.
    if (std::exchange(mTouched, touched) == touched || !mClickable || !mFadeable) return;
    if (dragAction == DragAction::Fade)
        ShowFade(touched);
    else
        ShowGrowth(touched);
}

void ScrollRectDrag::PassToList(void (ScrollView::*handler)(const PointerEvent&), const PointerEvent& event) const {
    if (const Ref<ScrollView> list = GetNode().GetInParents<ScrollView>()) ((*list).*handler)(event);
}

}  // namespace core
