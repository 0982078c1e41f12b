/*
 * Mirrors the scene's audio players onto OpenAL sources. Each update matches sounding players to
 * voices by take number: a known take keeps its voice, a new one gets a voice, and a voice nobody
 * claims is destroyed. Short clips share decoded buffers that stay until the device closes, while
 * longer ones decode as they play.
 */
#include "engine/audio/audio_output.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <map>

#include "engine/audio/audio_player.h"
#include "engine/audio/voice.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

constexpr double kLongestKeptDecoded = 5;  // seconds; longer clips are streamed

}  // namespace

class AudioOutput::Device {
public:
    Device(ALCdevice* device, ALCcontext* context) : mDevice(device), mContext(context) {
        alcMakeContextCurrent(context);
    }

    ~Device() {
        // The order matters: a buffer cannot be deleted while a source uses it, and deleting
        // either needs the context to be current still.
        mVoices.clear();
        mDecoded.clear();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(mContext);
        alcCloseDevice(mDevice);
    }

    void Follow(const AudioScene& scene, bool paused) {
        // With no listener the voices run on at zero gain, so sounds are in step when one returns.
        alListenerf(AL_GAIN, scene.listeners > 0 ? scene.volume : 0);
        // Whichever voice is not taken over from the last frame ends with this function.
        Voices previous = std::exchange(mVoices, {});
        for (const Ref<AudioPlayer>& player : Roster<AudioPlayer>::All()) {
            if (!player->IsSounding()) continue;
            // Moves the map entry itself, so the voice plays on undisturbed. For a new take the
            // extracted entry is empty and inserting it does nothing.
            mVoices.insert(previous.extract(player->Take()));
            VoiceOf(*player).Update(player->mute ? 0 : player->volume, paused);
        }
    }

private:
    using Voices = std::map<uint64_t, Voice>;  // by take

    Voice& VoiceOf(const AudioPlayer& player) {
        // A clip of exactly 5 seconds is still decoded whole.
        if (player.Clip()->seconds > kLongestKeptDecoded)
            return mVoices.try_emplace(player.Take(), player.Clip(), player.loop).first->second;
        return mVoices.try_emplace(player.Take(), Decoded(*player.Clip()), player.loop).first->second;
    }

    const SoundBuffer& Decoded(const AudioClip& clip) {
        const auto [entry, isNew] = mDecoded.try_emplace(clip.path);
        if (isNew) {
            Decoder decoder(clip);
            entry->second.Fill(decoder, decoder.Frames(), false);
        }
        return entry->second;
    }

    ALCdevice* mDevice;
    ALCcontext* mContext;
    // By clip path. Voices hold on to these buffers, which the map never moves as it grows.
    std::map<std::string, SoundBuffer> mDecoded;
    Voices mVoices;
};

AudioOutput::AudioOutput(const std::string& deviceName) {
    ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (ALCcontext* context = device != nullptr ? alcCreateContext(device, nullptr) : nullptr) {
        mDevice = std::make_unique<Device>(device, context);
        return;
    }
    // The device opened but its context failed, so nothing else would close it.
    if (device != nullptr) alcCloseDevice(device);
    Log::Warning("no sound card could be opened, so the game is silent");
}

AudioOutput::~AudioOutput() = default;

void AudioOutput::Update() {
    if (mDevice) mDevice->Follow(Service<AudioScene>(), !Engine::Get().HasFocus());
}

}  // namespace engine
