/*
 * Plays effects through a pool of players that grows when none is idle, and music through a player
 * made anew for each track. Players are added to the node of the `Sound2D` created last, so that
 * component must exist before the first sound. An effect is known by a rising id, which is dropped
 * when the effect is stopped or the frame update sees that it has ended. The mute flags are read
 * from the store once, then kept in memory and written through on change.
 */
#include "core/sound/sound_2d.h"

#include <map>
#include <optional>

#include "engine/scene/resources.h"
#include "engine/store/prefs_store.h"
#include "engine/tween/tween.h"

namespace core {
namespace {

constexpr std::string_view kEffectMuteKey = "IsSoundEffectMute";
constexpr std::string_view kBackgroundMuteKey = "IsBackgroundMute";

Global<Ref<Sound2D>> sInstance;
// Read from the store on first use.
Global<std::optional<bool>> sIsSoundEffectMute;
Global<std::optional<bool>> sIsBackgroundMute;

Global<Ref<AudioPlayer>> sAudioBackgroundSource;
// The path of the music last asked for, kept to recognise a request for the same track; empty
// after a stop.
Global<std::string> sLastClipResName;
/// By play id: the effects that have not yet been seen stopped.
Global<std::map<int, Ref<AudioPlayer>>> sAudioEffectSources;
/// Every effect player ever made.
Global<std::vector<Ref<AudioPlayer>>> sAudioEffectSourceBuffer;
Global<int> sAutomaticId;

// An empty optional means not read yet, so a stored false also counts as read and the store is
// asked once.
bool ReadOnce(std::optional<bool>& flag, std::string_view key) {
    if (!flag) flag = PrefsStore::GetFlag(key);
    return *flag;
}

AudioPlayer& AddPlayer() {
    return (*sInstance)->GetNode().Add<AudioPlayer>();
}

AudioPlayer& TakeIdlePlayer() {
    for (const Ref<AudioPlayer>& player : *sAudioEffectSourceBuffer) {
        if (player->IsPlaying()) continue;
        // Its last effect may have ended within this frame; that id must not reach the new one.
        std::erase_if(*sAudioEffectSources, [&](const auto& entry) { return entry.second == player; });
        return *player;
    }
    // Reached when all players are busy: with three effects running, the next one adds a fourth
    // player.
    return *sAudioEffectSourceBuffer->emplace_back(AddPlayer());
}

// A missing file gives null, not a failure: `PlayEffect` still returns an id, and `PlayBackground`
// still replaces the old music.
std::shared_ptr<const AudioClip> LoadClip(std::string_view path) {
    if (Resources::Exists(path, "ogg")) return Resources::Load<AudioClip>(path);
    Log::Warning("there is no clip \"{}\"", path);
    return nullptr;
}

Tween FadeVolume(AudioPlayer& player, float volume, float seconds) {
    // Ends a fade that is still running, so that two of them don't write the volume at once; the
    // new one starts from the volume reached.
    tween::Kill(player);
    return tween::Value(player, player.volume, volume, seconds, [&player](float value) { player.volume = value; })
        .RealTime();
}

}  // namespace

void Sound2D::OnCreate() {
    sInstance = this;
    GetNode().Add<AudioListener>();
}

void Sound2D::OnUpdate() {
    // Only the ids go; the players stay in the buffer for reuse.
    std::erase_if(*sAudioEffectSources, [](const auto& entry) { return !entry.second->IsPlaying(); });
}

int Sound2D::PlayEffect(std::string_view clipResName, bool isLoop, float delay, float volume) {
    AudioPlayer& player = TakeIdlePlayer();
    player.SetClip(LoadClip(clipResName));
    player.loop = isLoop;
    player.mute = IsSoundEffectMute();
    player.volume = volume;
    player.Play(delay);
    // Raised before use, so the first id is 1 and 0 stays free for `kNoPlayId`.
    sAudioEffectSources->emplace(++*sAutomaticId, player);
    return *sAutomaticId;
}

void Sound2D::StopEffect(int id) {
    if (const Ref<AudioPlayer> player = QueryEffect(id)) player->Stop();
    // Erased at once, not in the next update: the loop in `StopAllEffect` ends only because each
    // call shrinks the map.
    sAudioEffectSources->erase(id);
}

void Sound2D::StopAllEffect() {
    while (!sAudioEffectSources->empty()) StopEffect(sAudioEffectSources->begin()->first);
}

bool Sound2D::IsEffectPlaying(int id) {
    const Ref<AudioPlayer> player = QueryEffect(id);
    return player && player->IsPlaying();
}

float Sound2D::GetEffectTime(int id) {
    const Ref<AudioPlayer> player = QueryEffect(id);
    return player ? player->Position() : 0;
}

Ref<AudioPlayer> Sound2D::QueryEffect(int id) {
    const auto entry = sAudioEffectSources->find(id);
    return entry == sAudioEffectSources->end() ? nullptr : entry->second;
}

void Sound2D::PlayBackground(std::string_view clipResName, float volume, float fadeInDuration,
                             float lastFadeoutDuration) {
    if (const Ref<AudioPlayer> last = *sAudioBackgroundSource) {
        // The same track goes on untouched, and the new volume and fade times are ignored.
        if (last->IsPlaying() && *sLastClipResName == clipResName) return;
        // The old player needs its own life until it is silent, which is why the new track does
        // not reuse it.
        FadeVolume(*last, 0, lastFadeoutDuration).OnComplete(last, [last] { last->Remove(); });
    }
    AudioPlayer& player = AddPlayer();
    sAudioBackgroundSource = player;
    sLastClipResName = std::string(clipResName);
    player.SetClip(LoadClip(clipResName));
    player.loop = true;
    player.mute = IsBackgroundMute();
    player.volume = 0;
    FadeVolume(player, volume, fadeInDuration);
    player.Play();
}

// Cuts the music without a fade. The stopped player stays on the node until the next
// `PlayBackground`, which removes it after the fade-out time.
void Sound2D::StopBackground() {
    if (const Ref<AudioPlayer> player = *sAudioBackgroundSource) player->Stop();
    sLastClipResName->clear();
}

bool Sound2D::IsSoundEffectMute() {
    return ReadOnce(*sIsSoundEffectMute, kEffectMuteKey);
}

void Sound2D::SetSoundEffectMute(bool mute) {
    PrefsStore::SetFlag(kEffectMuteKey, mute);
    sIsSoundEffectMute = mute;
    // Effects are silenced, not stopped, so a loop can be heard again after unmuting.
    for (const Ref<AudioPlayer>& player : *sAudioEffectSourceBuffer) player->mute = mute;
}

bool Sound2D::IsBackgroundMute() {
    return ReadOnce(*sIsBackgroundMute, kBackgroundMuteKey);
}

void Sound2D::SetBackgroundMute(bool mute) {
    PrefsStore::SetFlag(kBackgroundMuteKey, mute);
    sIsBackgroundMute = mute;
    if (const Ref<AudioPlayer> player = *sAudioBackgroundSource) player->mute = mute;
}

}  // namespace core
