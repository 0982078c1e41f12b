#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

/// A rectangle of a texture.
struct Sprite {
    std::string name;
    std::string atlas;  ///< empty for a whole picture
    TextureRef texture;
    Vec4 rect;    ///< x, y, width and height in pixels, from the texture's top left
    Vec4 border;  ///< left, bottom, right and top in pixels: the parts that slicing does not stretch
    float pixelsPerUnit = 1;

    /// "<atlas>/<name>", or the resource path of a whole picture; use `Resources::Load<Sprite>`.
    static Sprite Load(std::string_view path);
    static Sprite Whole(const TextureRef& texture);

    std::string Path() const { return atlas.empty() ? name : atlas + "/" + name; }
    Vec2 PixelSize() const { return {rect.z, rect.w}; }
    /// In units.
    Vec2 NativeSize() const { return PixelSize() / pixelsPerUnit; }
    /// The texture coordinates of a point given as shares of the sprite, from its bottom left.
    Vec2 Uv(Vec2 share) const {
        return Vec2(rect.x + share.x * rect.z, rect.y + (1 - share.y) * rect.w) / Vec2(texture->Size());
    }
};

using SpriteRef = std::shared_ptr<const Sprite>;
void Transfer(const Field& field, SpriteRef& sprite);

/// A picture and the JSON file beside it that names its sprites (docs/rendering.md).
class SpriteAtlas {
public:
    /// By resource path, or by name alone for those in "UI/Atlas"; use `Resources::Load<SpriteAtlas>`.
    static SpriteAtlas Load(std::string_view name);

    /// Null when there is none of that name.
    SpriteRef Find(std::string_view name) const;

private:
    std::map<std::string, SpriteRef, std::less<>> mSprites;
};

}  // namespace engine
