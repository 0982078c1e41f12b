#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, on real time and from no direction. It is only a record of what should be heard, which
/// `AudioOutput` follows, so playback ends on time with or without a sound card.
class AudioPlayer : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return mClip; }
    /// Stops what was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    /// From the clip's start, after `delay` seconds. Without a clip, or while not live, it does nothing.
    void Play(float delay = 0);
    void Stop() { mTake = 0; }
    /// Waiting for a delayed start counts as playing.
    bool IsPlaying() const;
    bool IsSounding() const;
    /// Seconds into the clip; 0 unless it is sounding.
    float Position() const;
    /// Differs for every `Play` of any player.
    uint64_t Take() const { return mTake; }

    /// Set it before `Play`.
    bool loop = false;
    bool mute = false;
    float volume = 1;  ///< 0 to 1

private:
    void OnCreate() override;
    void OnDisable() override { Stop(); }
    double Elapsed() const;

    std::shared_ptr<const AudioClip> mClip;
    double mStart = 0;  // real time
    uint64_t mTake = 0;
};

/// The ear: nothing is heard unless one is live.
class AudioListener : public Component {
public:
    /// The master volume, from 0 to 1.
    static float Volume();
    static void SetVolume(float volume);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// What the output reads, besides the roster of players.
struct AudioScene {
    int listeners = 0;
    float volume = 1;
    uint64_t lastTake = 0;
};

}  // namespace engine
