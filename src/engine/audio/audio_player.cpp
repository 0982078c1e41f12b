/*
 * Keeps playback as a start time and a take number, from which the rest is worked out against the
 * real clock. A take of 0 means stopped, and enabled listeners are counted in the shared
 * `AudioScene`.
 */
#include "engine/audio/audio_player.h"

#include "engine/base/math.h"
#include "engine/scene/roster.h"

namespace engine {

void AudioPlayer::OnCreate() {
    Roster<AudioPlayer>::Join(*this);
}

void AudioPlayer::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Keeps a nonzero take from outliving its clip, whose length `IsPlaying` reads unchecked.
    Stop();
    mClip = std::move(clip);
}

void AudioPlayer::Play(float delay) {
    if (!mClip || !IsLive()) return;
    mStart = Time::RealNow() + std::max(0.f, delay);
    mTake = ++Service<AudioScene>().lastTake;
}

double AudioPlayer::Elapsed() const {
    return Time::RealNow() - mStart + kTimeTolerance;
}

bool AudioPlayer::IsPlaying() const {
    // During a delay the elapsed time is negative, hence below the length.
    return mTake != 0 && (loop || Elapsed() < mClip->seconds);
}

bool AudioPlayer::IsSounding() const {
    return IsPlaying() && Elapsed() >= 0;
}

float AudioPlayer::Position() const {
    return IsSounding() ? static_cast<float>(std::fmod(Elapsed(), mClip->seconds)) : 0;
}

float AudioListener::Volume() {
    return Service<AudioScene>().volume;
}

void AudioListener::SetVolume(float volume) {
    Service<AudioScene>().volume = Clamp01(volume);
}

void AudioListener::OnEnable() {
    ++Service<AudioScene>().listeners;
}

void AudioListener::OnDisable() {
    --Service<AudioScene>().listeners;
}

}  // namespace engine
