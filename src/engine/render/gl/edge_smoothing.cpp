/*
 * Draws one triangle without vertex attributes, so the shader has to place the corners, and
 * samples the source picture on the way into the target.
 */
#include "engine/render/gl/edge_smoothing.h"

namespace engine {

void EdgeSmoothing::Apply(const FrameBuffer& from, FrameBuffer& to) const {
    constexpr int kUnit = 0;
    to.Bind(from.Size());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    mProgram.Use();
    mProgram.Set("uPicture", kUnit);
    mProgram.Set("uPixel", 1.f / Vec2(from.Size()));
    from.BindColors(kUnit);
    glBindVertexArray(mNoVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine
