/*
 * Keeps one GPU copy for each texture in use and brings it up to date whenever it is bound. `Bind`
 * finds or makes the copy, gives it storage, and sends the rows whose revision is newer than the
 * one the copy holds. Colour pixels are premultiplied on the way, and shrunk when the screen needs
 * fewer of them. Uploads are counted until `Sweep`, and `Preload` stays idle once the count is
 * above zero. Copies are keyed by weak pointers, so the cache does not keep textures alive, apart
 * from its own white one.
 */
#include "engine/render/gl/texture_cache.h"

#include <bit>
#include <utility>

#include "engine/render/preload.h"

namespace engine {
namespace {

/// Sprites lie a few pixels apart, and would bleed into each other in smaller mipmaps.
constexpr int kMostLevels = 4;

/// Rounds `value * alpha / 255` to the nearest without dividing, so that the loop vectorises.
uint8_t Scaled(unsigned value, unsigned alpha) {
    // With value 200 and alpha 128 the product is 25728, a 256th of it is 100, and (25728 + 100)
    // >> 8 gives 100, where 25600 / 255 is 100.4.
    const unsigned product = value * alpha + 128;
    return static_cast<uint8_t>((product + (product >> 8)) >> 8);
}

// Filtering mixes neighbouring pixels; premultiplied, a transparent one adds no colour of its own
// to the mix. The span must hold whole pixels of four bytes.
void Premultiply(std::span<uint8_t> rgba) {
    uint8_t* pixel = rgba.data();
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const unsigned alpha = pixel[i + 3];
        pixel[i] = Scaled(pixel[i], alpha);
        pixel[i + 1] = Scaled(pixel[i + 1], alpha);
        pixel[i + 2] = Scaled(pixel[i + 2], alpha);
    }
}

/// Each pixel of the result is the mean of a square of premultiplied pixels.
std::vector<uint8_t> Halved(std::span<const uint8_t> rgba, Vec2i size, int halvings) {
    // Two halvings make squares of 4 by 4 pixels, so `count` is 16. Columns and rows left over
    // when the size does not divide evenly are dropped.
    const int step = 1 << halvings;
    const Vec2i smaller = size / step;
    std::vector<uint8_t> out(static_cast<size_t>(smaller.x) * static_cast<size_t>(smaller.y) * 4);
    std::vector<unsigned> row(static_cast<size_t>(smaller.x) * 4);
    const unsigned count = static_cast<unsigned>(step * step);
    for (int y = 0; y < smaller.y; ++y) {
        std::ranges::fill(row, 0u);
        for (int dy = 0; dy < step; ++dy) {
            const uint8_t* in = rgba.data() + static_cast<size_t>(y * step + dy) * static_cast<size_t>(size.x) * 4;
            for (int x = 0; x < smaller.x * step; ++x)
                for (int channel = 0; channel < 4; ++channel)
                    row[static_cast<size_t>((x >> halvings) * 4 + channel)] += in[x * 4 + channel];
        }
        uint8_t* target = out.data() + static_cast<size_t>(y) * static_cast<size_t>(smaller.x) * 4;
        // Adding half the count rounds to the nearest: a sum of 43 over 4 pixels gives 45 / 4 =
        // 11.
        for (size_t i = 0; i < row.size(); ++i) target[i] = static_cast<uint8_t>((row[i] + count / 2) / count);
    }
    return out;
}

}  // namespace

TextureCache::TextureCache() {
    auto white = std::make_shared<Texture>(Vec2i(1));
    std::ranges::fill(white->EditPixels(), 255);
    mWhite = white;
}

GLuint TextureCache::Bind(const TextureRef& texture, int unit) {
    if (!texture) return Bind(mWhite, unit);
    // The answer depends on a screen scale shared by all textures, so it is asked for at every
    // bind.
    const int halvings = texture->HalvingsFor(Texture::sScreenPixelsPerUnit);
    // A copy of another size is made afresh.
    if (const auto old = mCopies.find(texture); old != mCopies.end() && old->second.halvings != halvings)
        mCopies.erase(old);
    // Storage from `glTexStorage2D` can't be resized, so a copy of the wrong size has to be gone
    // by now for a new one to take its place.
    const auto [entry, isNew] = mCopies.try_emplace(texture);
    Copy& copy = entry->second;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (isNew) {
        copy.halvings = halvings;
        Allocate(*texture, halvings);
    }
    if (copy.revision != texture->Revision()) {
        // The exchange passes on the revision the copy had while storing the new one. A new copy
        // starts from 0, so rows with a revision above that count as changed.
        SendChanges(*texture, std::exchange(copy.revision, texture->Revision()), halvings);
        ++mSentThisFrame;
    }
    return copy.name;
}

void TextureCache::Sweep() {
    // An expired key still differs from that of any newer texture, because ownership is compared
    // and not the address.
    std::erase_if(mCopies, [](const auto& entry) { return entry.first.expired(); });
    mSentThisFrame = 0;
}

void TextureCache::Preload() {
    if (mSentThisFrame > 0) return;
    for (const Ref<engine::Preload>& preload : Roster<engine::Preload>::All())
        for (const TextureRef& texture : preload->textures)
            if (texture && preload->IsLive() && !Holds(texture)) {
                GLint bound = 0;
                glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
                Bind(texture);
                glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
                // One picture at a time, so that a long list is spread over many frames.
                return;
            }
}

// Must ask the same questions as `Bind`. Were it stricter, `Preload` would stop at the same
// picture every time and never reach those after it.
bool TextureCache::Holds(const TextureRef& texture) const {
    const auto entry = mCopies.find(texture);
    return entry != mCopies.end() && entry->second.revision == texture->Revision() &&
           entry->second.halvings == texture->HalvingsFor(Texture::sScreenPixelsPerUnit);
}

void TextureCache::Allocate(const Texture& texture, int halvings) {
    const Vec2i size = texture.Size() / (1 << halvings);
    // The number of levels down to a single pixel: 256 by 128 could have 9 and gets 4, while 4 by
    // 2 has just 3.
    const int possibleLevels = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
    glTexStorage2D(GL_TEXTURE_2D, texture.HasMipmaps() ? std::min(possibleLevels, kMostLevels) : 1,
                   texture.GetFormat() == Texture::Format::Red ? GL_R8 : GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.HasMipmaps() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void TextureCache::SendChanges(const Texture& texture, uint64_t sinceRevision, int halvings) {
    // Narrows the upload to one band of rows. If only rows 3 and 5 changed, `first` becomes 3 and
    // `end` 6, and row 4 goes along unchanged.
    int first = 0, end = texture.Size().y;
    // A smaller copy is sent whole.
    while (halvings == 0 && first < end && texture.RowRevision(first) <= sinceRevision) ++first;
    while (halvings == 0 && first < end && texture.RowRevision(end - 1) <= sinceRevision) --end;
    // A picture from a file gives up its pixels once they are sent, so it can hand them over rather than be copied.
    std::vector<uint8_t> bytes = first == 0 && end == texture.Size().y ? texture.TakePixels() : std::vector<uint8_t>{};
    // The bytes must be our own, since premultiplying overwrites them.
    if (bytes.empty()) {
        const std::span<const uint8_t> rows = texture.Rows(first, end - first);
        bytes.assign(rows.begin(), rows.end());
    }
    // Red pictures have one byte a pixel and no alpha to multiply by.
    const bool rgba = texture.GetFormat() == Texture::Format::Rgba;
    if (rgba) Premultiply(bytes);
    Vec2i size = texture.Size();
    if (halvings > 0) {  // only ever for colour pictures
        bytes = Halved(bytes, size, halvings);
        size /= 1 << halvings;
        // From here on the rows are counted in the smaller picture.
        first = 0;
        end = size.y;
    }
    // By default OpenGL expects rows to start at multiples of 4 bytes, which a red picture 5
    // pixels wide would break.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size.x, end - first, rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                    bytes.data());
    // The smaller levels are derived from level 0, so this has to follow the upload.
    if (texture.HasMipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine
