#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/core.h"
#include "engine/audio/audio_player.h"

namespace core {

/// What a sound key stands for.
struct AudioInfo {
    std::string clipPath;
    bool isLoop = false;
    float delay = 0;  ///< seconds
    float volume = 1;
};

/// Plays sound by key (docs/sound.md). It needs a `Sound2D` in the scene, and the two hooks.
class SampleSound2D {
public:
    static inline Global<std::function<AudioInfo(std::string_view key)>> OnKey2Audio;
    static inline Global<std::function<std::string(std::string_view key)>> OnKey2AudioNoParam;
    /// Tells the key of every effect and music that is asked for, muted or not.
    static inline Global<Event<std::string_view>> OnPlayed;

    /// An earlier effect of the key plays on, but the key now means the new one. An unknown key raises an error.
    static void PlayEffect(std::string_view key);
    static void PlayEffect(std::string_view key, bool isLoop, float delay, float volume);
    static void StopEffect(std::string_view key);
    /// The music goes on.
    static void StopAllEffect();
    static bool IsEffectPlaying(std::string_view key);
    /// Seconds into the effect.
    static float GetEffectTime(std::string_view key);
    static Ref<AudioPlayer> QueryEffect(std::string_view key);

    /// Cross-fades to the key's music, in seconds of real time, unless that is playing already.
    static void PlayBackground(std::string_view key, float fadeInDuration, float lastFadeoutDuration);
    static void StopBackground();

    /// Both flags are stored.
    static bool IsSoundEffectMute();
    static void SetSoundEffectMute(bool mute);
    static bool IsBackgroundMute();
    static void SetBackgroundMute(bool mute);
};

}  // namespace core
