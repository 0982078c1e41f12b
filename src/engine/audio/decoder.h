#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

/// Reads a clip's samples, from its start on. The clip must outlive it.
class Decoder {
public:
    /// Raises an error unless the clip is mono or stereo Ogg Vorbis with something in it.
    explicit Decoder(const AudioClip& clip);
    ~Decoder();

    int Channels() const { return mChannels; }
    /// Frames a second; a frame is one sample of each channel.
    int Rate() const { return mRate; }
    int64_t Frames() const { return mFrames; }

    /// The next frames, interleaved: fewer at the end, unless it loops.
    std::vector<int16_t> Read(int64_t frames, bool loop);

private:
    struct Stream;
    std::unique_ptr<Stream> mStream;
    int mChannels = 0;
    int mRate = 0;
    int64_t mFrames = 0;
};

}  // namespace engine
