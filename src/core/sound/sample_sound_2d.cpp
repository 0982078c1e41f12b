/*
 * Resolves a sound key through a hook, hands the clip to `Sound2D` and keeps the play id that
 * comes back, so that later calls can address the effect by key. An effect that ends by itself
 * leaves its entry here; the old id simply finds no player once `Sound2D` has dropped it. Music
 * has no id and is passed straight on.
 */
#include "core/sound/sample_sound_2d.h"

#include <map>

#include "core/sound/sound_2d.h"

namespace core {
namespace {

/// The play id of the effect last started under each key.
Global<std::map<std::string, int, std::less<>>> sSoundKeys;

int PlayId(std::string_view key) {
    const auto entry = sSoundKeys->find(key);
    return entry == sSoundKeys->end() ? Sound2D::kNoPlayId : entry->second;
}

// The message says that a proxy from key to audio info has to be provided.
bool CheckHook(bool isSet) {
    if (!isSet) Log::Error("必须做一个Key转audio信息的代理！");
    return isSet;
}

// The id is stored before the event goes out, so a handler can already query the effect by its
// key.
void Play(std::string_view key, const AudioInfo& audio) {
    (*sSoundKeys)[std::string(key)] = Sound2D::PlayEffect(audio.clipPath, audio.isLoop, audio.delay, audio.volume);
    (*SampleSound2D::OnPlayed)(key);
}

}  // namespace

void SampleSound2D::PlayEffect(std::string_view key) {
    if (CheckHook(*OnKey2Audio != nullptr)) Play(key, (*OnKey2Audio)(key));
}

void SampleSound2D::PlayEffect(std::string_view key, bool isLoop, float delay, float volume) {
    if (CheckHook(*OnKey2AudioNoParam != nullptr)) Play(key, {(*OnKey2AudioNoParam)(key), isLoop, delay, volume});
}

// Stops the effect last started under the key; an earlier one is out of reach by key, but
// `StopAllEffect` still ends it.
void SampleSound2D::StopEffect(std::string_view key) {
    Sound2D::StopEffect(PlayId(key));
    sSoundKeys->erase(std::string(key));
}

void SampleSound2D::StopAllEffect() {
    Sound2D::StopAllEffect();
    sSoundKeys->clear();
}

bool SampleSound2D::IsEffectPlaying(std::string_view key) {
    return Sound2D::IsEffectPlaying(PlayId(key));
}

float SampleSound2D::GetEffectTime(std::string_view key) {
    return Sound2D::GetEffectTime(PlayId(key));
}

Ref<AudioPlayer> SampleSound2D::QueryEffect(std::string_view key) {
    return Sound2D::QueryEffect(PlayId(key));
}

void SampleSound2D::PlayBackground(std::string_view key, float fadeInDuration, float lastFadeoutDuration) {
    if (!CheckHook(*OnKey2Audio != nullptr)) return;
    const AudioInfo audio = (*OnKey2Audio)(key);
    // Raised even when `Sound2D` lets the same music go on.
    Sound2D::PlayBackground(audio.clipPath, audio.volume, fadeInDuration, lastFadeoutDuration);
    (*OnPlayed)(key);
}

void SampleSound2D::StopBackground() {
    Sound2D::StopBackground();
}

bool SampleSound2D::IsSoundEffectMute() {
    return Sound2D::IsSoundEffectMute();
}

void SampleSound2D::SetSoundEffectMute(bool mute) {
    Sound2D::SetSoundEffectMute(mute);
}

bool SampleSound2D::IsBackgroundMute() {
    return Sound2D::IsBackgroundMute();
}

void SampleSound2D::SetBackgroundMute(bool mute) {
    Sound2D::SetBackgroundMute(mute);
}

}  // namespace core
