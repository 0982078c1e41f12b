#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

class Field;

/// A picture in main memory, top row first; texture coordinates run from its top left. The renderer keeps a copy on
/// the GPU up to date.
class Texture {
public:
    /// The value is the bytes of a pixel. `Rgba` is sRGB with straight alpha.
    enum class Format { Red = 1, Rgba = 4 };

    /// All bytes zero. Mipmaps suit a picture that is drawn small and seldom changes.
    explicit Texture(Vec2i size, Format format = Format::Rgba, bool mipmaps = false);
    /// A PNG resource; use `Resources::Load<Texture>`.
    static Texture Load(std::string_view path);

    /// The resource path, or empty.
    const std::string& Path() const { return mPath; }
    Vec2i Size() const { return mSize; }
    Format GetFormat() const { return mFormat; }
    bool HasMipmaps() const { return mMipmaps; }

    std::span<const uint8_t> Rows(int first, int count) const;
    /// The same bytes for writing. Ask again for each change: that is what marks them for upload.
    std::span<uint8_t> EditRows(int first, int count);
    std::span<const uint8_t> Pixels() const;
    std::span<uint8_t> EditPixels() { return EditRows(0, mSize.y); }
    Color At(int x, int y) const;
    /// Hands over the unpacked pixels of a picture that has not been edited, which are unpacked again when next asked
    /// for; for one that has, nothing. The renderer takes them when it sends the whole picture to the GPU.
    std::vector<uint8_t> TakePixels() const;

    /// A picture for the canvas, with this many of its pixels to a canvas unit. The GPU keeps it no finer than the
    /// screen shows it, so a small screen holds a smaller copy.
    void SetCanvasDetail(float pixelsPerUnit) const { mCanvasPixelsPerUnit = pixelsPerUnit; }
    /// How many times the GPU's copy is halved each way when the screen has this many pixels to a canvas unit.
    int HalvingsFor(float screenPixelsPerUnit) const;
    /// The canvas's own scale, which the canvases keep up to date: the screen's pixels to a canvas unit, at the most.
    static inline float sScreenPixelsPerUnit = 0;

    /// Rises with every edit.
    uint64_t Revision() const { return mRevision; }
    uint64_t RowRevision(int row) const { return mRowRevisions[static_cast<size_t>(row)]; }

    /// Raises an error when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    size_t RowBytes() const { return static_cast<size_t>(mSize.x) * static_cast<size_t>(mFormat); }

    std::string mPath;
    Vec2i mSize;
    Format mFormat;
    bool mMipmaps;
    // A picture is unpacked when its pixels are asked for: a run that draws nothing needs only its size. The file is
    // kept until the first edit, so that the pixels can be let go of once the GPU has them.
    mutable std::vector<uint8_t> mFile;
    mutable std::vector<uint8_t> mPixels;
    std::vector<uint64_t> mRowRevisions;
    uint64_t mRevision = 1;
    mutable float mCanvasPixelsPerUnit = 0;
};

using TextureRef = std::shared_ptr<const Texture>;
/// A resource path, or null.
void Transfer(const Field& field, TextureRef& texture);

/// A texture that is filled while the game runs: by a video through its pixels, or by a camera, on the GPU alone.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(Vec2i size) : Texture(size) {}

    /// It is released when its last holder lets go.
    static std::shared_ptr<RenderTexture> Temporary(Vec2i size) { return std::make_shared<RenderTexture>(size); }
};

}  // namespace engine
