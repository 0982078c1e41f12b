#pragma once

#include <map>

#include "engine/render/gl/scene_pass.h"
#include "engine/ui/canvas_draw_list.h"

namespace engine {

/// Draws all canvases over what the bound frame buffer holds.
class CanvasPass {
public:
    CanvasPass(TextureCache& textures, ScenePass& scene, DrawStats& stats);

    /// The work that needs no GPU: it may go on while the GPU draws the world.
    void Prepare();
    /// After `Prepare`.
    void Draw();

private:
    void DrawTriangles(const CanvasDrawList::Batch& batch, size_t firstVertex, const Mat4& projection);
    const Program& ProgramFor(const Paint& paint);

    TextureCache& mTextures;
    ScenePass& mScene;
    DrawStats& mStats;
    CanvasDrawList mList;
    std::vector<CanvasDrawList::Vertex> mVertices;
    StreamBuffer mBuffer;
    std::map<std::string_view, Program> mPrograms;  ///< by their defines
};

}  // namespace engine
