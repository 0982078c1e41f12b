/*
 * Turns finger events into calls on the handlers of the nodes under the finger. A press picks the
 * nearest press handler and the nearest drag handler above the hit graphic, and these stay the
 * targets until the finger lifts, wherever it goes. Moves become a drag once they pass a
 * threshold, and lifting ends the gesture and resets the router. HitTest, which finds the graphic,
 * also serves the wheel and other callers.
 */
#include "engine/ui/pointer.h"

#include "engine/platform/input.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 10;  // canvas units

template <class Handler>
Handler* LiveAs(Component* component) {
    // The handler classes do not derive from Component, so only a dynamic cast can cross from one
    // to the other.
    return component != nullptr && component->IsLive() ? dynamic_cast<Handler*>(component) : nullptr;
}

/// The nearest node, from this one upward, that has a live `Handler`.
template <class Handler>
Ref<Node> NearestWith(Ref<Node> node) {
    for (; node; node = node->Parent())
        for (const auto& component : node->ComponentView())
            if (LiveAs<Handler>(component.get()) != nullptr) return node;
    return nullptr;
}

template <class Handler>
void Deliver(Ref<Node> node, void (Handler::*call)(const PointerEvent&), const PointerEvent& event) {
    if (!node) return;
    // Liveness is tested right before each call, so a component that an earlier handler made not
    // live is passed over.
    for (const Ref<Component>& component : node->GetAll<Component>())
        if (Handler* handler = LiveAs<Handler>(component.Get()))
            Guard("pointer handler", [&] { (handler->*call)(event); });
}

}  // namespace

Ref<Node> HitTest(Vec2 pixel) {
    Ref<Node> topmost;
    WalkCanvases([&](Component& component, const CanvasPlace& place) {
        if (!place.takesHits || !place.clip.Contains(pixel)) return;
        const auto* graphic = dynamic_cast<const Graphic*>(&component);
        if (graphic == nullptr || !graphic->takesHits) return;
        const Rect rect = graphic->Frame().LocalRect();
        // A margin of 5 lets a 20 by 20 graphic react over 30 by 30.
        const Rect reach{rect.min - graphic->hitMargin, rect.size + 2 * graphic->hitMargin};
        const auto point = Unproject(place.ToScreen(graphic->GetNode()), pixel);
        // Later matches replace earlier ones, so the walk's last hit counts as topmost.
        if (point && reach.Contains(*point)) topmost = graphic->GetNode();
    });
    return topmost;
}

Ref<Node> PointerEvent::Hovered() const {
    return HitTest(position);
}

void PointerRouter::Update() {
    for (const FingerEvent& event : Input::FingerEvents()) {
        switch (event.kind) {
            case FingerEvent::Kind::Down: Press(event.position); break;
            case FingerEvent::Kind::Move: Move(event.position); break;
            case FingerEvent::Kind::Up: Lift(); break;
        }
    }
    if (Input::Wheel() == 0) return;
    if (const Ref<Node> view = NearestWith<ScrollView>(HitTest(Input::FingerPosition())))
        view->Get<ScrollView>()->TurnWheel(Input::Wheel());
}

void PointerRouter::Press(Vec2 position) {
    const Ref<Node> hit = HitTest(position);
    mEvent = {.position = position, .pressPosition = position, .pressed = NearestWith<PressHandler>(hit)};
    // The two targets may differ, as with a button inside a draggable panel.
    mDragTarget = NearestWith<DragHandler>(hit);
    mDragging = false;
    // Converted to pixels, as positions are: a scale factor of 2 makes it 20. Without a hit there
    // is no drag target, and the old value goes unread.
    if (hit) mDragThreshold = kDragThreshold * Canvas::Around(*hit)->ScaleFactor();
    Deliver(mEvent.pressed, &PressHandler::OnPointerDown, mEvent);
    Deliver(mDragTarget, &DragHandler::OnDragPossible, mEvent);
}

void PointerRouter::Move(Vec2 position) {
    mEvent.delta = position - std::exchange(mEvent.position, position);
    if (!mDragTarget) return;
    if (!mDragging) {
        // Measured from the press and not the last move, so a slow drag adds up.
        if (Length(position - mEvent.pressPosition) < mDragThreshold) return;
        mDragging = true;
        Deliver(mDragTarget, &DragHandler::OnBeginDrag, mEvent);
        if (mEvent.pressed != mDragTarget) {
            Deliver(mEvent.pressed, &PressHandler::OnPointerUp, mEvent);
            // With the press cleared, Lift sends this node neither a second pointer-up nor a
            // click. A node that handles both press and drag keeps its press.
            mEvent.pressed = nullptr;
        }
    }
    Deliver(mDragTarget, &DragHandler::OnDrag, mEvent);
}

void PointerRouter::Lift() {
    // Decided before OnPointerUp runs, since that handler may move or hide what lies under the
    // finger.
    const bool clicks = mEvent.pressed && NearestWith<PressHandler>(mEvent.Hovered()) == mEvent.pressed;
    Deliver(mEvent.pressed, &PressHandler::OnPointerUp, mEvent);
    if (clicks) Deliver(mEvent.pressed, &PressHandler::OnPointerClick, mEvent);
    if (mDragging) Deliver(mDragTarget, &DragHandler::OnEndDrag, mEvent);
    *this = {};
}

}  // namespace engine
