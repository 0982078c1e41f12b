/*
 * Looks sprites up by atlas and name, loading an atlas on its first request and keeping it in a
 * shared map.
 */
#include "core/ui/ui_atlas.h"

#include "engine/scene/resources.h"

namespace core {

SpriteRef UIAtlas::GetSprite(AtlasType type, std::string_view name) {
    // Same order as the enum, whose value is the index.
    constexpr auto kNames = NameList("Game", "Icons", "Background", "PhysicsObject");
    auto& loaded = (*atlas)[type];
    if (!loaded) loaded = Resources::Load<SpriteAtlas>(kNames[static_cast<size_t>(type)]);
    return loaded->Find(name);
}

void UIAtlas::ShowNative(Image& image, AtlasType type, std::string_view name) {
    image.sprite = GetSprite(type, name);
    image.SetNativeSize();
}

}  // namespace core
