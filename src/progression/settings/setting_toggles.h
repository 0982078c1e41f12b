#pragma once

#include "core/ui/custom_button.h"
#include "engine/ui/image.h"
#include "progression/progression.h"

namespace progression {

/// Works the three switches that both settings popups have: sound effects, music and vibration. It goes on the popup's
/// root, and keeps no setting of its own.
class SettingToggles final : public Component {
    struct Toggle {
        Child<Image> base;
        Child<> flag;  ///< the knob
        bool (*isOn)();
    };

    void OnCreate() override;
    /// Shows the stored settings at once.
    void UpdatePanel();

    void OnEffectBtnClicked();
    void OnSoundBtnClicked();
    void OnShakeBtnClicked();
    /// Slides it to its setting, on real time.
    void SwitchState(const Toggle& toggle) const;

    static bool IsEffectOn();
    static bool IsMusicOn();
    static bool IsShakeOn();

    Toggle mEffect{{this, "EffectBase"}, {this, "EffectFlag"}, IsEffectOn};
    Toggle mSound{{this, "SoundBase"}, {this, "SoundFlag"}, IsMusicOn};
    Toggle mShake{{this, "ShakeBase"}, {this, "ShakeFlag"}, IsShakeOn};
    Vec3 FlagPosR, FlagPosL;  // of a knob that is on, and off
};

}  // namespace progression
