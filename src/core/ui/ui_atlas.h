#pragma once

#include "core/core.h"
#include "engine/ui/image.h"

namespace core {

/// Sprites by atlas and name. An atlas stays loaded once it has been asked for.
class UIAtlas {
public:
    enum class AtlasType { Game, Icons, Background, PhysicsObject };
    using enum AtlasType;

    /// Null when the atlas has no such sprite; an atlas that does not exist raises an error.
    static SpriteRef GetSprite(AtlasType type, std::string_view name);
    /// Puts the sprite into the image, at the sprite's own size.
    static void ShowNative(Image& image, AtlasType type, std::string_view name);

private:
    static inline Global<std::map<AtlasType, std::shared_ptr<const SpriteAtlas>>> atlas;
};

}  // namespace core
