#pragma once

#include "core/core.h"
#include "engine/ui/pointer.h"

namespace core {

/// Hands the finger's events on a touch area to whoever listens.
class UIEvent final : public Component, public PressHandler, public DragHandler {
public:
    Event<const PointerEvent&> onPointerDown, onPointerUp, onBeginDrag, onDrag, onEndDrag;
    /// After `onPointerUp`, when the finger was not dragged.
    Event<const PointerEvent&> onClick;
    Event<const PointerEvent&, UIEvent&> onPointerDownWithSender;

    void OnPointerDown(const PointerEvent& event) override {
        mIsMoved = false;
        onPointerDown(event);
        onPointerDownWithSender(event, *this);
    }
    void OnPointerUp(const PointerEvent& event) override {
        onPointerUp(event);
        if (!mIsMoved) onClick(event);
    }
    void OnBeginDrag(const PointerEvent& event) override {
        mIsMoved = true;
        onBeginDrag(event);
    }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }

private:
    bool mIsMoved = false;
};

}  // namespace core
