#pragma once

#include <map>
#include <memory>

#include "engine/render/gl/gl_object.h"
#include "engine/render/texture.h"

namespace engine {

/// The GPU's copies of textures: premultiplied, filtered and repeating.
class TextureCache {
public:
    TextureCache();

    /// Binds it to a texture unit, after sending whatever changed. Null is plain white.
    GLuint Bind(const TextureRef& texture, int unit = 0);
    /// Frees the copies of textures that no longer exist, and starts counting a new frame's uploads.
    void Sweep();
    /// Sends one of the live `Preload`s' pictures that the GPU lacks, when nothing else was sent this frame.
    void Preload();

private:
    struct Copy {
        GlTexture name;
        uint64_t revision = 0;
        int halvings = 0;
    };

    static void Allocate(const Texture& texture, int halvings);
    static void SendChanges(const Texture& texture, uint64_t sinceRevision, int halvings);
    bool Holds(const TextureRef& texture) const;

    std::map<std::weak_ptr<const Texture>, Copy, std::owner_less<>> mCopies;
    TextureRef mWhite;
    int mSentThisFrame = 0;
};

}  // namespace engine
