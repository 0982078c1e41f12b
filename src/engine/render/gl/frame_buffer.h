#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/texture.h"

namespace engine {

/// Colour and depth to draw into.
class FrameBuffer {
public:
    /// With `samples` above 0 it is anti-aliased, as far as the GPU can.
    explicit FrameBuffer(int samples = 0);

    /// Makes it the place that is drawn to. Its content is lost when the size changes.
    void Bind(Vec2i size);
    /// Binds `other` at this size, and gives it these colours.
    void ResolveInto(FrameBuffer& other) const;

    // These need a buffer that is not anti-aliased.
    void CopyToWindow() const { CopyTo(0, false); }
    void CopyToTexture(GLuint texture) const;
    Texture Read() const;

private:
    void CopyTo(GLuint framebuffer, bool flipped) const;

    GlFramebuffer mName;
    GlRenderbuffer mColor, mDepth;
    Vec2i mSize;
    int mSamples = 0;
};

}  // namespace engine
