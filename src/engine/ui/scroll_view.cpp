/*
 * Moves the content under a finger, a wheel or its own momentum and holds it between its ends. A
 * drag only places the content; the late update reads that position back to measure a velocity,
 * and once the finger is gone uses it to coast and spring back. Wheel, drag and coasting share one
 * clamp, which works in the viewport's space.
 */
#include "engine/ui/scroll_view.h"

#include "engine/platform/input.h"
#include "engine/scene/fields.h"
#include "engine/time/time.h"
#include "engine/ui/screen_space.h"

namespace engine {
namespace {

// Rates of exponential decay, per second.
constexpr float kCoastingDrag = 2.5f;
constexpr float kOvershootDrag = 25;
constexpr float kSpringRate = 12;
constexpr float kVelocitySmoothing = 20;

constexpr float kRestingSpeed = 5;   // units a second
constexpr float kRestingGap = 0.1f;  // units
constexpr float kFirstGive = 0.55f;  // how much of the finger's travel the content follows just past an end
constexpr float kUnitsPerNotch = 120;

}  // namespace

void ScrollView::TurnWheel(float notches) {
    if (!content) return;
    const Vec2 along = vertical ? Vec2(0, -1) : Vec2(1, 0);
    // Clamped before it is set, so the wheel cannot stretch the content past an end even when it
    // is elastic.
    content->SetAnchoredPosition(WithinEnds(content->AnchoredPosition() + along * notches * kUnitsPerNotch));
    StopMoving();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    const auto finger = ScreenToLocal(Viewport().GetNode(), event.position);
    mHeld = finger.has_value();
    mLastPosition = content->AnchoredPosition();
    // The offset between content and finger is kept, so the content stays where it is when seized
    // instead of jumping to the finger.
    mGrip = mLastPosition - finger.value_or(Vec2());
    StopMoving();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!mHeld || !content) return;
    const auto finger = ScreenToLocal(Viewport().GetNode(), event.position);
    if (!finger) return;
    // An axis that is switched off keeps the content's present coordinate.
    const Vec2 wanted = glm::mix(content->AnchoredPosition(), mGrip + *finger, Axes());
    const Vec2 within = WithinEnds(wanted);
    const Vec2 pull = elastic ? (wanted - within) * kFirstGive : Vec2();
    // The pull gives less the longer it gets and stays below the viewport's size. In a viewport of
    // 400, a finger 200 past the end makes a pull of 110, shown as 110 / 1.275, or about 86. The
    // floor of 1 prevents a division by zero.
    content->SetAnchoredPosition(within + pull / (1.f + glm::abs(pull) / glm::max(Viewport().Size(), 1.f)));
}

void ScrollView::Describe(Fields& fields) {
    fields("content", content);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("elastic", elastic);
}

void ScrollView::OnDisable() {
    mHeld = false;
    StopMoving();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    // The share of a quantity left after this frame. Being exponential, the decay over a second
    // does not depend on the frame rate: a rate of 12 leaves about 82% after a sixtieth of a
    // second.
    const auto remaining = [&](float rate) { return std::exp(-rate * seconds); };

    Vec2 position = content->AnchoredPosition();
    mHeld &= Input::IsFingerDown();  // A forwarded press that never became a drag has no end.
    if (mHeld) {
        const Vec2 velocity = (position - std::exchange(mLastPosition, position)) / seconds;
        mVelocity = Lerp(velocity, mVelocity, remaining(kVelocitySmoothing));
        return;
    }

    position += mVelocity * seconds;
    const Vec2 within = WithinEnds(position);
    const Vec2 overshoot = position - within;
    mVelocity *= remaining(overshoot == Vec2() ? kCoastingDrag : kOvershootDrag);
    if (Length(mVelocity) < kRestingSpeed) StopMoving();
    // Decay alone would never quite arrive, so within the resting gap the content is put exactly
    // on its end.
    const bool springs = elastic && Length(overshoot) > kRestingGap;
    position = springs ? within + overshoot * remaining(kSpringRate) : within;
    if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}

RectTransform& ScrollView::Viewport() const {
    return RectTransform::Of(*content->GetNode().Parent());
}

Vec2 ScrollView::WithinEnds(Vec2 position) const {
    const Rect view = Viewport().LocalRect();
    const Node& node = content->GetNode();
    // Content smaller than the view counts as grown to it around its pivot, which then decides where it rests.
    const Vec2 size = glm::max(content->Size() * Vec2(node.LocalScale()), view.size);
    const Vec2 corner = Vec2(node.LocalPosition()) - content->AnchoredPosition() + position - size * content->Pivot();
    // The size is at least the view's, so the two limits are in order. With a view from 0 to 400
    // and content of 1000, the corner may lie from -600 to 0; a corner at 50 moves the position
    // back by 50.
    return position + (glm::min(glm::max(corner, view.Max() - size), view.min) - corner) * Axes();
}

}  // namespace engine
