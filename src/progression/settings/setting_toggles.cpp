/*
 * Flips three stored settings and animates their switches. Each click handler writes the opposite
 * of the current setting and then calls SwitchState, which reads the setting back through the
 * toggle's isOn. The settings live in SampleSound2D and GameApplication, so a switch shows what
 * they hold rather than a copy kept here. The write must therefore come before the slide.
 */
#include "progression/settings/setting_toggles.h"

#include "app/boot/game_application.h"
#include "core/sound/sample_sound_2d.h"
#include "engine/tween/tween.h"

namespace progression {
namespace {

constexpr Color OnColor = Color::FromBytes(255, 157, 1);
constexpr Color OffColor = Color::FromBytes(96, 127, 191);
constexpr float kKnobMargin = 10;
constexpr float kSwitchSeconds = 0.3f;

}  // namespace

void SettingToggles::OnCreate() {
    mEffect.base->Get<CustomButton>()->onClick.Add(*this, [this] { OnEffectBtnClicked(); });
    mSound.base->Get<CustomButton>()->onClick.Add(*this, [this] { OnSoundBtnClicked(); });
    mShake.base->Get<CustomButton>()->onClick.Add(*this, [this] { OnShakeBtnClicked(); });

    // Half the difference in widths brings the knob flush with the end of its base, and the margin
    // pulls it back. A base of 120 and a knob of 40 give 40 - 10 = 30 to either side.
    const float travel = (mEffect.base->Frame().Width() - RectTransform::Of(mEffect.flag).Width()) / 2 - kKnobMargin;
    FlagPosR = {travel, 0, 0};
    FlagPosL = {-travel, 0, 0};
    UpdatePanel();
}

void SettingToggles::UpdatePanel() {
    for (const Toggle* toggle : {&mEffect, &mSound, &mShake}) {
        const bool on = toggle->isOn();
        toggle->base->color = on ? OnColor : OffColor;
        toggle->flag->SetLocalPosition(on ? FlagPosR : FlagPosL);
    }
}

void SettingToggles::OnEffectBtnClicked() {
    // The setter takes "mute", so passing the current "on" flips it: a switch that is on becomes
    // muted.
    SampleSound2D::SetSoundEffectMute(IsEffectOn());
    SwitchState(mEffect);
}

void SettingToggles::OnSoundBtnClicked() {
    SampleSound2D::SetBackgroundMute(IsMusicOn());
    SwitchState(mSound);
}

void SettingToggles::OnShakeBtnClicked() {
    // This setter takes "on" itself, hence the negation.
    GameApplication::Instance().SetTapticImpactOpened(!IsShakeOn());
    SwitchState(mShake);
}

void SettingToggles::SwitchState(const Toggle& toggle) const {
    const bool on = toggle.isOn();
    // A second tap within 0.3 s would otherwise leave two tweens pulling the same knob and colour.
    tween::Kill(*toggle.base);
    tween::Kill(*toggle.flag);
    tween::Tint(*toggle.base, on ? OnColor : OffColor, kSwitchSeconds).RealTime();
    tween::LocalMove(*toggle.flag, on ? FlagPosR : FlagPosL, kSwitchSeconds).RealTime();
}

bool SettingToggles::IsEffectOn() {
    return !SampleSound2D::IsSoundEffectMute();
}

bool SettingToggles::IsMusicOn() {
    return !SampleSound2D::IsBackgroundMute();
}

bool SettingToggles::IsShakeOn() {
    return GameApplication::Instance().IsTapticImpactOpened();
}

}  // namespace progression
