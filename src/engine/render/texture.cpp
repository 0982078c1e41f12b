/*
 * Holds a picture as its packed file, its pixels or both, and unpacks the file only when the
 * pixels are asked for. `Load` learns just the size; `Rows`, `At` and `SavePng` reach the pixels
 * through `Pixels`. `TakePixels` lets them go while the file is there to unpack again. `EditRows`
 * ends that by dropping the file, and marks the rows it hands out with a new revision.
 */
#include "engine/render/texture.h"

#include <bit>
#include <cmath>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/base/log.h"
#include "engine/scene/resource_field.h"

namespace engine {

// Each side is at least 1, so `mPixels` is empty only while nothing is unpacked.
Texture::Texture(Vec2i size, Format format, bool mipmaps)
    : mSize(glm::max(size, 1)), mFormat(format), mMipmaps(mipmaps), mRowRevisions(static_cast<size_t>(mSize.y), 1) {}

Texture Texture::Load(std::string_view path) {
    const std::string bytes = Resources::Read(path, "png");
    std::vector<uint8_t> file(bytes.begin(), bytes.end());
    Vec2i size;
    if (stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &size.x, &size.y, nullptr) == 0)
        throw Error("{}.png: not a readable picture", path);
    Texture texture(size, Format::Rgba, true);
    texture.mPath = path;
    texture.mFile = std::move(file);
    return texture;
}

std::span<const uint8_t> Texture::Pixels() const {
    if (!mPixels.empty()) return mPixels;
    // These zeros remain when there is no file or it cannot be decoded, so the span has its full
    // size either way.
    mPixels.resize(RowBytes() * static_cast<size_t>(mSize.y));
    if (!mFile.empty()) {
        Vec2i size;
        const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
            stbi_load_from_memory(mFile.data(), static_cast<int>(mFile.size()), &size.x, &size.y, nullptr,
                                  STBI_rgb_alpha),
            stbi_image_free);
        if (decoded)
            std::copy_n(decoded.get(), mPixels.size(), mPixels.begin());
        else
            Log::Error("{}.png: not a readable picture", mPath);
    }
    return mPixels;
}

std::span<const uint8_t> Texture::Rows(int first, int count) const {
    if (first < 0 || count < 0 || first + count > mSize.y)
        throw Error("rows {} to {} lie outside a texture of {}", first, first + count - 1, mSize.y);
    return Pixels().subspan(static_cast<size_t>(first) * RowBytes(), static_cast<size_t>(count) * RowBytes());
}

std::span<uint8_t> Texture::EditRows(int first, int count) {
    // Must come before the file is dropped, since it may still have to unpack it.
    const std::span<const uint8_t> rows = Rows(first, count);
    std::vector<uint8_t>().swap(mFile);  // the pixels are no longer the picture's
    // A first edit of rows 2 to 4 gives them revision 2 and leaves the others at 1.
    std::fill_n(mRowRevisions.begin() + first, count, ++mRevision);
    return {const_cast<uint8_t*>(rows.data()), rows.size()};
}

std::vector<uint8_t> Texture::TakePixels() const {
    // Without the file the pixels are the only copy, so they stay.
    if (mFile.empty()) return {};
    Pixels();
    return std::exchange(mPixels, {});
}

int Texture::HalvingsFor(float screenPixelsPerUnit) const {
    if (mCanvasPixelsPerUnit <= 0 || screenPixelsPerUnit <= 0 || mFormat != Format::Rgba) return 0;
    // A little slack, so that a screen of exactly half the picture's detail takes the half.
    const int wanted = static_cast<int>(std::floor(std::log2(mCanvasPixelsPerUnit / screenPixelsPerUnit) + 0.01f));
    // The smaller side can be halved until it is 1: 100 has a bit width of 7, so 6 times. The
    // clamp's lower end covers a screen finer than the picture, where `wanted` is negative.
    const int possible = static_cast<int>(std::bit_width(static_cast<unsigned>(std::min(mSize.x, mSize.y)))) - 1;
    return Clamp(wanted, 0, possible);
}

Color Texture::At(int x, int y) const {
    // Coordinates outside the picture give the nearest edge pixel.
    const uint8_t* pixel = &Rows(Clamp(y, 0, mSize.y - 1), 1)[size_t(Clamp(x, 0, mSize.x - 1)) * size_t(mFormat)];
    if (mFormat == Format::Red) return Color::FromBytes(pixel[0], 0, 0);
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Texture::SavePng(const std::filesystem::path& file) const {
    if (stbi_write_png(file.c_str(), mSize.x, mSize.y, static_cast<int>(mFormat), Pixels().data(), 0) == 0)
        throw Error("cannot write {}", file.string());
}

void Transfer(const Field& field, TextureRef& texture) {
    TransferResource(field, texture);
}

}  // namespace engine
