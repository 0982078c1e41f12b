#pragma once

#include <GLES3/gl3.h>

// Everything in this folder needs a current GL context, and stays private to the engine.
namespace engine {

/// Owns one GL name.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &mName); }
    ~GlObject() { Delete(1, &mName); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return mName; }

private:
    GLuint mName = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

inline void GlSwitch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace engine
