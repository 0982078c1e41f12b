/*
 * Takes a popup from its first show to one final close. doPanelClickedAction stores the style and
 * the delay, then Show or Hide sets the flags, works the gate and starts the tweens. The group on
 * the root, the dimmer and the content animate side by side, and the completion callback of the
 * fade-out lowers the popup count and destroys the node. mClosing is never cleared, which is what
 * makes a close final.
 */
#include "core/ui/popup_panel.h"

#include "engine/ui/canvas.h"

namespace core {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kScaleSeconds = 0.3f;
constexpr float kDimmerAlpha = 0.5f;

constexpr std::string_view kNotAnimated = "NO Canvas, Change to Image And Node Model ...";
constexpr std::string_view kNoContent = "Miss Gameobject : Node!";

/// Takes over from a fade that is still running.
template <class Target>
Tween FadeTo(Target& target, float alpha, float seconds) {
    tween::Kill(target);
    return tween::Fade(target, alpha, seconds).RealTime();
}

}  // namespace

bool PopupPanel::doPanelClickedAction(ShowAction sa, bool needSwitch, float delay) {
    // Stored even when the call neither shows nor hides anything, so the latest style decides how
    // a later fade-out looks.
    mShowAction = sa;
    mFadeInDelay = delay;
    if (!mIsPanelShow)
        Show();
    else if (needSwitch)
        Hide();
    return mIsPanelShow;
}

void PopupPanel::Show() {
    if (mClosing) return;
    mIsPanelShow = true;
    Gate();  // It has to be there before the first advert looks for it.
    FadeIn();
}

void PopupPanel::Hide() {
    if (std::exchange(mClosing, true)) return;
    mIsPanelShow = false;
    Gate().Close();
    FadeOut();
}

void PopupPanel::FadeIn() {
    PopPanelShowCount::AddCount();
    if (const Ref<CanvasGroup> whole = Get<CanvasGroup>()) {
        whole->SetAlpha(0);
        FadeTo(*whole, 1, kFadeSeconds).Delay(mFadeInDelay);
    }

    const bool scales = mShowAction == eFadeAndScale;
    const Ref<Graphic> dimmer = FindDimmer();
    // Looked up only when scaling, so a plain popup without content fades in without a warning.
    const Ref<Node> content = scales ? FindContent(kNoContent) : nullptr;
    if (!dimmer || (scales && !content)) return Warn(kNotAnimated);

    dimmer->SetAlpha(0);
    FadeTo(*dimmer, kDimmerAlpha, scales ? kScaleSeconds : kFadeSeconds).Delay(mFadeInDelay);
    if (!scales) return;
    content->SetLocalScale(0);
    tween::Scale(*content, mShowScaleRate, kScaleSeconds).Ease(Ease::OutBack).Delay(mFadeInDelay).RealTime();
}

void PopupPanel::FadeOut() {
    if (const Ref<CanvasGroup> whole = Get<CanvasGroup>()) FadeTo(*whole, 0, kFadeSeconds);

    const bool scales = mShowAction == eFadeAndScale;
    const Ref<Graphic> dimmer = FindDimmer();
    // In the plain style the content is optional: a missing one is warned about, but the dimmer
    // still carries the close.
    const Ref<Node> content = FindContent(scales ? kNoContent : "Miss CanvasGroup : Node!");
    if (!dimmer || (scales && !content)) return Warn(kNotAnimated);

    Tween last = FadeTo(*dimmer, 0, scales ? kScaleSeconds : kFadeSeconds);
    if (scales) {
        // A growth that is still running would go on pulling the scale up against the shrink.
        tween::Kill(*content);
        last = tween::Scale(*content, 0, kScaleSeconds).Ease(Ease::InBack).RealTime();
    } else if (const Ref<CanvasGroup> group = content ? content->Get<CanvasGroup>() : nullptr) {
        FadeTo(*group, 0, kFadeSeconds).Delay(mFadeInDelay);
    }
    // This hangs on the dimmer's fade or, when scaling, on the content's shrink.
    last.OnComplete(*this, [this] {
        PopPanelShowCount::SubCount();
        GetNode().Destroy();
    });
}

Ref<Graphic> PopupPanel::FindDimmer() const {
    if (const Ref<Node> dimmer = GetNode().FindChild("BG")) return dimmer->Get<Graphic>();
    Warn("Miss Gameobject : BG!");
    return nullptr;
}

Ref<Node> PopupPanel::FindContent(std::string_view warning) const {
    const Ref<Node> content = GetNode().FindChild("Node");
    if (!content) Warn(warning);
    return content;
}

void PopupPanel::Warn(std::string_view warning) const {
    Log::Warning("{0} {1}", GetNode().Name(), warning);
}

}  // namespace core
