/*
 * Turns resource paths into sprites, each either a whole picture or a named rectangle of an atlas.
 * `Sprite::Load` tells the two apart and, for the second, goes through `SpriteAtlas::Load`, which
 * reads the JSON file and the picture under one path. The sprites that `Find` hands out share the
 * atlas's one texture.
 */
#include "engine/render/sprite.h"

#include "engine/scene/resource_field.h"

namespace engine {
namespace {

/// The canvas's atlases; any other, such as the effects', is drawn in the world.
constexpr std::string_view kCanvasAtlases = "UI/Atlas/";

struct AtlasFile {
    struct Entry {
        Vec4 rect, border;

        void Describe(Fields& fields) {
            fields("rect", rect);
            fields("border", border);
        }
    };
    std::map<std::string, Entry> sprites;
    float pixelsPerUnit = 1;

    void Describe(Fields& fields) {
        fields("sprites", sprites);
        fields("pixelsPerUnit", pixelsPerUnit);
        fields.Require(pixelsPerUnit > 0, "pixelsPerUnit must be above 0");
    }
};

}  // namespace

Sprite Sprite::Load(std::string_view path) {
    // "Shop/coin" splits into the atlas "Shop" and the sprite "coin", unless a picture exists at
    // the full path.
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || Resources::Exists(path, "png")) return Whole(Resources::Load<Texture>(path));
    const SpriteRef sprite = Resources::Load<SpriteAtlas>(path.substr(0, slash))->Find(path.substr(slash + 1));
    if (!sprite) throw Error("there is no sprite \"{}\"", path);
    return *sprite;
}

Sprite Sprite::Whole(const TextureRef& texture) {
    return {.name = texture->Path(), .texture = texture, .rect = Vec4(0, 0, texture->Size())};
}

void Transfer(const Field& field, SpriteRef& sprite) {
    TransferResource(field, sprite);
}

SpriteAtlas SpriteAtlas::Load(std::string_view name) {
    // A bare "Shop" becomes "UI/Atlas/Shop"; a name with a slash is taken as a full path.
    const std::string path = fmt::format("{}{}", name.find('/') == std::string_view::npos ? kCanvasAtlases : "", name);
    AtlasFile file;
    ReadResource(path, file);
    const TextureRef texture = Resources::Load<Texture>(path);
    // Tests the completed path, as `name` may be the short form. Other atlases do not set a detail
    // here, and at the default of 0 `HalvingsFor` halves nothing.
    if (path.starts_with(kCanvasAtlases)) texture->SetCanvasDetail(file.pixelsPerUnit);
    SpriteAtlas atlas;
    for (const auto& [key, entry] : file.sprites)
        atlas.mSprites[key] = std::make_shared<const Sprite>(
            Sprite{key, std::string(name), texture, entry.rect, entry.border, file.pixelsPerUnit});
    return atlas;
}

SpriteRef SpriteAtlas::Find(std::string_view name) const {
    const auto found = mSprites.find(name);
    return found != mSprites.end() ? found->second : nullptr;
}

}  // namespace engine
