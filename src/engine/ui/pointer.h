#pragma once

#include "engine/scene/node.h"

namespace engine {

/// The finger, in pixels from the bottom left of the screen.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;  ///< since its last move
    Vec2 pressPosition;
    Ref<Node> pressed;  ///< the node whose `PressHandler` took the press

    /// The node of the topmost graphic that takes hits at `position`.
    Ref<Node> Hovered() const;
};

/// For a component that takes the presses on its node's graphic and on those below it.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Wherever the finger lifts, and also when another node's drag takes it away.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, when the finger lifted over this node.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

/// For a component that takes the drags that begin on its node's graphic and on those below it.
class DragHandler {
public:
    /// The finger is down, and may or may not go on to drag.
    virtual void OnDragPossible(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// For every move, the one that began the drag included.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    /// After the pointer-up and the click.
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

/// The node of the topmost graphic that takes hits at a pixel.
Ref<Node> HitTest(Vec2 pixel);

/// Turns the frame's `Input` into calls of the handlers. Only live components get them.
class PointerRouter {
public:
    void Update();

private:
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Lift();

    PointerEvent mEvent;
    Ref<Node> mDragTarget;
    float mDragThreshold = 0;  // pixels
    bool mDragging = false;
};

}  // namespace engine
