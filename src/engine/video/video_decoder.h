#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/texture.h"

namespace engine {

/// Reads the pictures of an MP4 file in order. Every call raises an error when the file cannot be decoded.
class VideoDecoder {
public:
    explicit VideoDecoder(const std::filesystem::path& file);
    ~VideoDecoder();

    /// Moves on to the next picture, and returns whether there was one.
    bool Next();
    /// The following `Next` gives the first picture again.
    void Rewind();
    /// When the present picture has been shown for long enough, in seconds from the start.
    double PictureEnd() const;
    /// Covers an RGBA texture with the present picture, which keeps its shape and loses what overhangs.
    void CopyTo(Texture& target);

private:
    struct Stream;
    std::unique_ptr<Stream> mStream;
};

}  // namespace engine
