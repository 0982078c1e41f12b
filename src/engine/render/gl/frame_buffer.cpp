/*
 * Keeps colour and depth storage at the size last bound, and hands the finished colours to a
 * texture, the window or memory. `Bind` has to come first, since it allocates the storage and sets
 * the size that copying and reading go by.
 */
#include "engine/render/gl/frame_buffer.h"

#include "engine/base/error.h"

namespace engine {

void FrameBuffer::Bind(Vec2i size) {
    glBindFramebuffer(GL_FRAMEBUFFER, mName);
    glViewport(0, 0, size.x, size.y);
    // `std::exchange` gives the old size, so storage is made anew only when the size differs.
    if (std::exchange(mSize, size) == size) return;
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    if (mColors == Colors::Sampled) {
        // Not immutable storage: a new size keeps the same name.
        glBindTexture(GL_TEXTURE_2D, mColorTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // There are no mipmaps, and GL's default filter asks for them: without this the texture
        // would count as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mColorTexture, 0);
    } else {
        attach(mColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    attach(mDepth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glGetError() == GL_OUT_OF_MEMORY || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error("the GPU cannot draw a picture of {}x{}", size.x, size.y);
}

void FrameBuffer::BindColors(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, mColorTexture);
}

void FrameBuffer::CopyToTexture(GLuint texture) const {
    // Deleted on return while bound, which makes the window's frame buffer the drawing target:
    // bind another before drawing on.
    const GlFramebuffer target;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    CopyTo(target, true);  // Textures have their top row first.
}

void FrameBuffer::CopyTo(GLuint framebuffer, bool flipped) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mName);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Swapping the target's top and bottom mirrors the rows: at height 4, row 0 lands in row 3.
    glBlitFramebuffer(0, 0, mSize.x, mSize.y, 0, flipped ? mSize.y : 0, mSize.x, flipped ? 0 : mSize.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Texture FrameBuffer::Read() const {
    Texture upsideDown(mSize), picture(mSize);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mName);
    glReadPixels(0, 0, mSize.x, mSize.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.EditPixels().data());
    // GL reads the bottom row first: of 3 rows, row 0 takes row 2.
    for (int row = 0; row < mSize.y; ++row)
        std::ranges::copy(upsideDown.Rows(mSize.y - 1 - row, 1), picture.EditRows(row, 1).begin());

    // Back to straight alpha.
    const std::span<uint8_t> bytes = picture.EditPixels();
    // Premultiplied 64 at alpha 128 becomes 64 * 255 / 128 = 127. Glowing colours may exceed their
    // alpha, and 200 at alpha 100 would give 510, hence the cap. Alpha 0 is skipped to avoid
    // dividing by it, and at 255 nothing would change.
    for (size_t i = 0; i < bytes.size(); i += 4)
        if (const int alpha = bytes[i + 3]; alpha > 0 && alpha < 255)
            for (uint8_t& channel : bytes.subspan(i, 3))
                channel = static_cast<uint8_t>(std::min(channel * 255 / alpha, 255));
    return picture;
}

}  // namespace engine
