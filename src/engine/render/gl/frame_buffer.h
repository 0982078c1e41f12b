#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/texture.h"

namespace engine {

/// Colour and depth to draw into.
class FrameBuffer {
public:
    enum class Colors { Stored, Sampled };

    /// `Sampled` colours can be read by a shader, through `BindColors`.
    explicit FrameBuffer(Colors colors = Colors::Stored) : mColors(colors) {}

    /// Makes it the place that is drawn to. Its content is lost when the size changes.
    void Bind(Vec2i size);
    void CopyToWindow() const { CopyTo(0, false); }
    void CopyToTexture(GLuint texture) const;
    Texture Read() const;
    void BindColors(int unit) const;
    Vec2i Size() const { return mSize; }

private:
    void CopyTo(GLuint framebuffer, bool flipped) const;

    GlFramebuffer mName;
    GlRenderbuffer mColor, mDepth;
    GlTexture mColorTexture;
    Vec2i mSize;
    Colors mColors;
};

}  // namespace engine
