#include "engine/render/gl/texture_cache.h"

#include <bit>
#include <utility>

namespace engine {
namespace {

/// Sprites lie a few pixels apart, and would bleed into each other in smaller mipmaps.
constexpr int kMostLevels = 4;

void Premultiply(std::span<uint8_t> rgba) {
    for (size_t i = 0; i < rgba.size(); i += 4)
        for (size_t channel = i; channel < i + 3; ++channel)
            rgba[channel] = static_cast<uint8_t>((rgba[channel] * rgba[i + 3] + 127) / 255);
}

}  // namespace

TextureCache::TextureCache() {
    auto white = std::make_shared<Texture>(Vec2i(1));
    std::ranges::fill(white->EditPixels(), 255);
    mWhite = white;
}

GLuint TextureCache::Bind(const TextureRef& texture, int unit) {
    if (!texture) return Bind(mWhite, unit);
    const auto [entry, isNew] = mCopies.try_emplace(texture);
    Copy& copy = entry->second;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (isNew) Allocate(*texture);
    if (copy.revision != texture->Revision()) SendChanges(*texture, std::exchange(copy.revision, texture->Revision()));
    return copy.name;
}

void TextureCache::Sweep() {
    std::erase_if(mCopies, [](const auto& entry) { return entry.first.expired(); });
}

void TextureCache::Allocate(const Texture& texture) {
    const Vec2i size = texture.Size();
    const int possibleLevels = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
    glTexStorage2D(GL_TEXTURE_2D, texture.HasMipmaps() ? std::min(possibleLevels, kMostLevels) : 1,
                   texture.GetFormat() == Texture::Format::Red ? GL_R8 : GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.HasMipmaps() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void TextureCache::SendChanges(const Texture& texture, uint64_t sinceRevision) {
    int first = 0, end = texture.Size().y;
    while (first < end && texture.RowRevision(first) <= sinceRevision) ++first;
    while (first < end && texture.RowRevision(end - 1) <= sinceRevision) --end;
    const std::span<const uint8_t> rows = texture.Rows(first, end - first);
    std::vector<uint8_t> bytes(rows.begin(), rows.end());
    const bool rgba = texture.GetFormat() == Texture::Format::Rgba;
    if (rgba) Premultiply(bytes);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.Size().x, end - first, rgba ? GL_RGBA : GL_RED,
                    GL_UNSIGNED_BYTE, bytes.data());
    if (texture.HasMipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine
