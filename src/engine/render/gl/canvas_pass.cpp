/*
 * Draws the canvases' batches over the bound picture. The work is split in two: the first step
 * lays out the list and copies its vertices into a single array without touching GL, the second
 * uploads that array and walks the same batches in the same order, so a running offset finds the
 * vertices of each. Flat triangles are drawn here, while batches with drawables go to the scene
 * pass.
 */
#include "engine/render/gl/canvas_pass.h"

#include "engine/platform/screen.h"

namespace engine {
namespace {

using CanvasListVertex = CanvasDrawList::Vertex;

/// Meshes on a canvas may reach this many screen heights in front of it and behind it.
constexpr float kDepthReach = 2;

// The origin goes to the corner at -1, -1. On a screen of 800x600, x = 800 gives 800 * 2 / 800 - 1
// = 1, and a depth of 2 * 600 = 1200 gives 1, the limit of what is kept.
Mat4 PixelsToClipSpace() {
    const Vec2 screen = Screen::Size();
    return Transform{.position = {-1, -1, 0}, .scale = {2.f / screen, 1 / (kDepthReach * screen.y)}}.Matrix();
}

// Rounds both edges instead of the size, so rectangles that share an edge at 10.4 both meet at
// pixel 10, without gap or overlap.
void ClipTo(const Rect& pixels) {
    const Vec2i min = glm::round(pixels.min), max = glm::round(pixels.Max());
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

}  // namespace

CanvasPass::CanvasPass(TextureCache& textures, ScenePass& scene, DrawStats& stats)
    : mTextures(textures),
      mScene(scene),
      mStats(stats),
      mBuffer(sizeof(CanvasListVertex), {{2, GL_FLOAT, offsetof(CanvasListVertex, position)},
                                         {2, GL_FLOAT, offsetof(CanvasListVertex, uv)},
                                         {4, GL_FLOAT, offsetof(CanvasListVertex, color)},
                                         {1, GL_FLOAT, offsetof(CanvasListVertex, edge)},
                                         {1, GL_FLOAT, offsetof(CanvasListVertex, sharpness)}}) {}

void CanvasPass::Prepare() {
    mList.Build();
    mVertices.clear();
    for (const auto& batch : mList.Batches())
        mVertices.insert(mVertices.end(), batch.vertices.begin(), batch.vertices.end());
}

void CanvasPass::Draw() {
    mBuffer.Upload<CanvasListVertex>(mVertices);

    const Mat4 projection = PixelsToClipSpace();
    size_t firstVertex = 0;
    bool amongDrawables = false;
    for (const auto& batch : mList.Batches()) {
        // The parts of one model hide each other by depth; anything else is ordered by the tree.
        const bool wasAmongDrawables = std::exchange(amongDrawables, batch.drawables != nullptr);
        // Consecutive batches of drawables share one clear. `glClear` heeds the scissor and the
        // depth mask, and an earlier model may have left depth writes off.
        if (amongDrawables && !wasAmongDrawables) {
            glDisable(GL_SCISSOR_TEST);
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        glEnable(GL_SCISSOR_TEST);
        ClipTo(batch.clip);
        if (amongDrawables)
            mScene.DrawNode(*batch.drawables, projection * batch.worldToScreen);
        else
            DrawTriangles(batch, firstVertex, projection);
        firstVertex += batch.vertices.size();
    }
    glDisable(GL_SCISSOR_TEST);
}

// Sets its state for each batch, since a model drawn before it leaves the depth test on.
void CanvasPass::DrawTriangles(const CanvasDrawList::Batch& batch, size_t firstVertex, const Mat4& projection) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    const Program& program = ProgramFor(batch.paint);
    program.Use();
    program.Set("uProjection", projection);
    mTextures.Bind(batch.paint);
    mBuffer.Draw(firstVertex, batch.vertices.size());
    ++mStats.drawCalls;
    mStats.triangles += static_cast<int>(batch.vertices.size() / 3);
}

const Program& CanvasPass::ProgramFor(const Paint& paint) {
    std::string_view defines;
    if (paint) defines = paint->GetFormat() == Texture::Format::Red ? "#define GLYPHS\n" : "#define PICTURE\n";
    // The keys are views, which stay valid because the defines are string literals.
    return mPrograms.try_emplace(defines, "Shaders/Canvas", defines).first->second;
}

}  // namespace engine
