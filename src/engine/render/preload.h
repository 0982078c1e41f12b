#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/resources.h"
#include "engine/scene/roster.h"

namespace engine {

/// What a scene will need later, made ready while it is cheap to. The renderer hands the pictures (such as the atlases
/// of popups) to the GPU one a frame, in frames that send it no other picture, so that a scene's first frame is not
/// made longer and nothing waits for them when they are first shown. With `surfaces`, it also draws one kind of surface
/// a frame out of sight while this lives, until it has drawn them all once: the first frame of a scene then finds
/// their shaders made.
class Preload : public Component {
public:
    std::vector<TextureRef> textures;
    bool surfaces = false;

    Preload() { Roster<Preload>::Join(*this); }
    void Describe(Fields& fields) override {
        fields("textures", textures);
        fields("surfaces", surfaces);
    }

private:
    /// The picture of an atlas is loaded as the atlas, which tells the renderer how finely the canvas shows it.
    void OnCreate() override {
        for (const TextureRef& texture : textures)
            if (texture && Resources::Exists(texture->Path(), "json"))
                mAtlases.push_back(Resources::Load<SpriteAtlas>(texture->Path()));
    }

    std::vector<std::shared_ptr<const SpriteAtlas>> mAtlases;
};

}  // namespace engine
