/*
 * Turns pointer reports into queued finger events, keeping each press paired with its release.
 */
#include "engine/platform/input.h"

namespace engine {

void Input::FingerDown(Vec2 position) {
    // Closes a press that is still open, so two downs in a row queue an `Up` between them.
    FingerUp();
    Input& input = Service<Input>();
    input.mFingerDown = true;
    input.mFingerPosition = position;
    input.mComing.finger.push_back({FingerEvent::Kind::Down, position});
}

void Input::FingerMove(Vec2 position) {
    Input& input = Service<Input>();
    // The position is stored even with no finger down, but only a change during a press is queued.
    if (std::exchange(input.mFingerPosition, position) == position || !input.mFingerDown) return;
    // A mouse reports many times a frame; the game needs only where it got to.
    auto& events = input.mComing.finger;
    // Only a `Move` at the very end is replaced, so the order around presses and releases holds.
    if (!events.empty() && events.back().kind == FingerEvent::Kind::Move) events.pop_back();
    events.push_back({FingerEvent::Kind::Move, position});
}

void Input::FingerUp() {
    Input& input = Service<Input>();
    if (std::exchange(input.mFingerDown, false))
        input.mComing.finger.push_back({FingerEvent::Kind::Up, input.mFingerPosition});
}

}  // namespace engine
