/*
 * Wraps OpenAL buffers and sources. A voice either plays one shared buffer or streams through a
 * ring of its own, which every update tops up from the decoder. Updates must keep coming while it
 * streams, or the queue runs dry.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>

namespace engine {
namespace {

// Two seconds are kept ready, which outlasts a scene load.
constexpr int kBuffersPerSecond = 4;
constexpr int kRingSize = 8;
// Spreads the decoding out: at two quarter seconds an update, an empty ring takes four updates to
// fill.
constexpr int kMostRefillsPerUpdate = 2;

int SourceValue(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

}  // namespace

SoundBuffer::SoundBuffer() {
    alGenBuffers(1, &mId);
}

SoundBuffer::~SoundBuffer() {
    alDeleteBuffers(1, &mId);
}

bool SoundBuffer::Fill(Decoder& decoder, int64_t frames, bool loop) {
    const std::vector<int16_t> samples = decoder.Read(frames, loop);
    if (samples.empty()) return false;
    alBufferData(mId, decoder.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), decoder.Rate());
    return true;
}

Voice::Voice(const SoundBuffer& whole, bool loop) : mLoop(loop) {
    alGenSources(1, &mSource);
    alSourcei(mSource, AL_BUFFER, static_cast<ALint>(whole.Id()));
    alSourcei(mSource, AL_LOOPING, loop);
}

Voice::Voice(std::shared_ptr<const AudioClip> clip, bool loop)
    : mLoop(loop), mClip(std::move(clip)), mDecoder(std::in_place, *mClip), mRing(kRingSize) {
    // `AL_LOOPING` stays off, as it would repeat the queued buffers; the decoder does the looping.
    alGenSources(1, &mSource);
}

Voice::~Voice() {
    // The source goes before the ring's buffers, which are destroyed after this body and cannot be
    // deleted while queued.
    alDeleteSources(1, &mSource);
}

void Voice::Update(float gain, bool paused) {
    alSourcef(mSource, AL_GAIN, gain);
    // Asked before the refill: a stream that runs dry after it would otherwise replay what was heard.
    const int state = SourceValue(mSource, AL_SOURCE_STATE);
    if (mDecoder) Refill();
    // Only a stream that has got new buffers restarts. A whole clip that has stopped is over.
    const bool ranDry = state == AL_STOPPED && mDecoder && SourceValue(mSource, AL_BUFFERS_QUEUED) > 0;
    if (paused)
        alSourcePause(mSource);
    else if (state == AL_INITIAL || state == AL_PAUSED || ranDry)
        alSourcePlay(mSource);
}

void Voice::Refill() {
    for (int played = SourceValue(mSource, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint done = 0;
        alSourceUnqueueBuffers(mSource, 1, &done);
    }
    for (int i = 0; i < kMostRefillsPerUpdate && SourceValue(mSource, AL_BUFFERS_QUEUED) < kRingSize; ++i) {
        // Buffers come back in the order they were queued, so `mNext` is free whenever fewer than
        // 8 are queued. With 3 of 8 played, 5 remain and two slots are refilled.
        if (!mRing[mNext].Fill(*mDecoder, mDecoder->Rate() / kBuffersPerSecond, mLoop)) return;
        const ALuint filled = mRing[mNext].Id();
        alSourceQueueBuffers(mSource, 1, &filled);
        mNext = (mNext + 1) % kRingSize;
    }
}

}  // namespace engine
