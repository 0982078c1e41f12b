/*
 * Decodes Ogg Vorbis from memory through vorbisfile's callbacks. The constructor opens the stream
 * and reads its format and length, and `Read` then continues from wherever the last call stopped.
 * The encoded bytes are viewed, not copied.
 */
#include "engine/audio/decoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>

#include "engine/base/error.h"

namespace engine {

/// The decoding library's file, over bytes in memory.
struct Decoder::Stream {
    std::string_view bytes;
    int64_t position = 0;
    OggVorbis_File file{};

    ~Stream() { ov_clear(&file); }

    static size_t Read(void* into, size_t size, size_t count, void* self) {
        Stream& stream = *static_cast<Stream*>(self);
        // The copy stops at the end of the bytes, and a count of 0 tells the library that the data
        // is over.
        const size_t copied = stream.bytes.copy(static_cast<char*>(into), size * count, stream.position);
        stream.position += static_cast<int64_t>(copied);
        return copied / size;
    }
    static int Seek(void* self, ogg_int64_t offset, int whence) {
        Stream& stream = *static_cast<Stream*>(self);
        const int64_t end = std::ssize(stream.bytes);
        const int64_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? stream.position : end;
        // The position must stay within the bytes, since `copy` throws when it starts past their
        // end.
        stream.position = std::clamp<int64_t>(origin + offset, 0, end);
        return 0;
    }
    static long Tell(void* self) { return static_cast<Stream*>(self)->position; }
};

Decoder::Decoder(const AudioClip& clip) : mStream(std::make_unique<Stream>()) {
    mStream->bytes = clip.encoded;
    OggVorbis_File* file = &mStream->file;
    // No close callback is given, because the clip owns the bytes.
    if (ov_open_callbacks(mStream.get(), file, nullptr, 0, {Stream::Read, Stream::Seek, nullptr, Stream::Tell}) != 0)
        throw Error("the clip \"{}\" is not Ogg Vorbis", clip.path);
    mChannels = ov_info(file, -1)->channels;
    mRate = static_cast<int>(ov_info(file, -1)->rate);
    mFrames = ov_pcm_total(file, -1);
    // The total is negative when the library cannot tell it, so this test covers that as well.
    if (mChannels > 2 || mFrames <= 0) throw Error("the clip \"{}\" is empty or has more than two channels", clip.path);
}

Decoder::~Decoder() = default;

std::vector<int16_t> Decoder::Read(int64_t frames, bool loop) {
    constexpr int kSampleBytes = sizeof(int16_t);
    // Counts samples, not frames: 11025 stereo frames need 22050.
    std::vector<int16_t> samples(frames * mChannels);
    size_t filled = 0;
    bool justRewound = false;
    while (filled < samples.size()) {
        // One call may return far less than was asked for, hence the loop. It writes signed 16-bit
        // samples in the machine's own byte order.
        const long bytes = ov_read(&mStream->file, reinterpret_cast<char*>(samples.data() + filled),
                                   static_cast<int>(samples.size() - filled) * kSampleBytes,
                                   std::endian::native == std::endian::big, kSampleBytes, true, nullptr);
        if (bytes > 0)
            filled += bytes / kSampleBytes;
        else if (!loop || justRewound || ov_raw_seek(&mStream->file, 0) != 0)
            break;
        // A rewind that yields nothing ends the loop, which would otherwise spin forever.
        justRewound = bytes <= 0;
    }
    // Drops the unfilled tail, so at the end of a clip that does not loop the result is short or
    // empty.
    samples.resize(filled);
    return samples;
}

}  // namespace engine
