/*
 * Gives buttons their press sound, feedback, gated click and delayed advert report; the derived
 * class decides when a press begins and ends.
 */
#include "core/ui/button_base.h"

#include "core/sound/sample_sound_2d.h"
#include "core/ui/choice_gate.h"
#include "core/ui/ui_host.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace core {
namespace {

constexpr float kSeenAfter = 1;  // seconds of real time
constexpr float kPressedAlpha = 0.3f;
constexpr float kPressedGrowth = 1.05f;
constexpr const char* kPressSound = "1002";

}  // namespace

// Calling it again starts the second over.
void ButtonBase::StartTrackState() {
    mDelayTrackAd = kSeenAfter;
    mOpenTrackTimer = true;
}

void ButtonBase::Describe(Fields& fields) {
    fields("NeedClickUpSound", NeedClickUpSound);
    fields("ShowScale", ShowScale);
    fields("adTrack", adTrack);
}

void ButtonBase::PlayPressSound() const {
    if (NeedClickUpSound) SampleSound2D::PlayEffect(kPressSound);
}

void ButtonBase::ShowFade(bool pressed) const {
    CanvasGroup& group = GetNode().GetOrAdd<CanvasGroup>();
    // A quick release replaces the press fade instead of running against it.
    tween::Kill(group);
    tween::Fade(group, pressed ? kPressedAlpha : 1, kFeedbackSeconds).Linear().RealTime();
}

void ButtonBase::ShowGrowth(bool pressed) const {
    tween::Kill(GetNode());
    // With a `ShowScale` of 2, a press grows the node to 2.1 and the release brings it back to 2.
    tween::Scale(GetNode(), ShowScale * (pressed ? kPressedGrowth : 1), kFeedbackSeconds).Linear().RealTime();
}

void ButtonBase::Click(const PointerEvent& event) const {
    // Asked at the click as well as at the touch, since the gate may have shut while the button
    // was held.
    if (!ChoiceGate::Admits(GetNode())) return;
    if (onClick.Empty())
        onClickedEvent(event);
    else
        onClick();
}

void ButtonBase::OnUpdate() {
    if (!mOpenTrackTimer) return;
    mDelayTrackAd -= Time::RealDelta();
    if (mDelayTrackAd >= 0) return;
    // Cleared before the report, so each start gives one at most; without a host it is dropped.
    mOpenTrackTimer = false;
    if (const Ref<UiHost> host = UiHost::Current(); host && adTrack != eAdsTag::none) host->AdButtonShown(adTrack);
}

}  // namespace core
