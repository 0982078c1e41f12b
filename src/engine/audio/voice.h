#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/decoder.h"

// The sound card's objects. They exist only while an `AudioOutput` has its device open.
namespace engine {

class SoundBuffer {
public:
    SoundBuffer();
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    /// Takes the decoder's next frames. Returns whether there were any.
    bool Fill(Decoder& decoder, int64_t frames, bool loop);
    unsigned Id() const { return mId; }

private:
    unsigned mId = 0;
};

/// One playing of one clip.
class Voice {
public:
    /// Plays a clip that is decoded already. The buffer must outlive the voice.
    Voice(const SoundBuffer& whole, bool loop);
    /// Decodes as it plays, so that starting the music does not hold up a frame.
    Voice(std::shared_ptr<const AudioClip> clip, bool loop);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// The first call starts it.
    void Update(float gain, bool paused);

private:
    void Refill();

    unsigned mSource = 0;
    bool mLoop;
    std::shared_ptr<const AudioClip> mClip;
    std::optional<Decoder> mDecoder;
    std::vector<SoundBuffer> mRing;
    size_t mNext = 0;  // in the ring
};

}  // namespace engine
