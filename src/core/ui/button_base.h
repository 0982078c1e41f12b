#pragma once

#include "core/core.h"
#include "core/ui/ads_tag.h"
#include "engine/ui/pointer.h"

namespace core {

/// What a button and a list item share: the click, the press sound and feedback, and the report that an advert button
/// was seen. The feedback runs on real time, so it plays while the game is paused.
class ButtonBase : public Component, public PressHandler, public DragHandler {
public:
    using onClickEvent = Event<const PointerEvent&>;

    Event<> onClick;
    /// Used only while `onClick` has no handlers.
    onClickEvent onClickedEvent;

    /// Plays the press sound.
    bool NeedClickUpSound = true;
    /// The scale that it returns to after a press, whatever it had before.
    float ShowScale = 1;
    eAdsTag adTrack = eAdsTag::none;

    void SetTrackTag(eAdsTag tag) { adTrack = tag; }
    /// Reports `adTrack` as shown once the button has been active for a second of real time.
    void StartTrackState();

    void Describe(Fields& fields) override;

protected:
    static constexpr float kFeedbackSeconds = 0.1f;

    void PlayPressSound() const;
    void ShowFade(bool pressed) const;
    void ShowGrowth(bool pressed) const;
    /// Not while the `ChoiceGate` above it is shut.
    void Click(const PointerEvent& event) const;

    bool mTouched = false;

private:
    void OnUpdate() override;

    float mDelayTrackAd = 0;  // seconds of real time
    bool mOpenTrackTimer = false;
};

}  // namespace core
