#pragma once

#include <string_view>

#include "core/core.h"
#include "engine/audio/audio_player.h"

namespace core {

/// The listener, the music player and a pool of effect players, all on the application object. Effects are addressed
/// by play id; game code goes through `SampleSound2D`, by key.
class Sound2D : public Component {
public:
    static constexpr int kNoPlayId = 0;

    /// Returns the play id. A clip that does not exist plays nothing.
    static int PlayEffect(std::string_view clipResName, bool isLoop, float delay, float volume);
    static int PlayEffect(std::string_view clipResName, float delay = 0) {
        return PlayEffect(clipResName, false, delay, 1);
    }
    static void StopEffect(int id);
    static void StopAllEffect();
    static bool IsEffectPlaying(int id);
    static float GetEffectTime(int id);
    static Ref<AudioPlayer> QueryEffect(int id);

    static void PlayBackground(std::string_view clipResName, float volume, float fadeInDuration,
                               float lastFadeoutDuration);
    static void StopBackground();

    static bool IsSoundEffectMute();
    static void SetSoundEffectMute(bool mute);
    static bool IsBackgroundMute();
    static void SetBackgroundMute(bool mute);

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace core
