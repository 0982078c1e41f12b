#pragma once

#include <array>
#include <vector>

#include "engine/ui/canvas_mesh.h"
#include "engine/ui/canvas_walk.h"

namespace engine {

class Graphic;

/// All canvases as a short list of things to draw, in order. A graphic joins an earlier batch of its paint when nothing
/// drawn since then overlaps it, so the picture is that of tree order in far fewer calls.
class CanvasDrawList {
public:
    struct Vertex {
        Vec2 position;  ///< pixels
        Vec2 uv;
        Color color;      ///< premultiplied
        float edge;       ///< for glyphs: the value of the distance field at which the ink ends
        float sharpness;  ///< and how many pixels a whole step of that value spans
    };

    struct Batch {
        Paint paint;
        Rect clip;                     ///< pixels
        std::vector<Vertex> vertices;  ///< three to a triangle
        std::vector<Rect> boxes;       ///< what its graphics cover

        /// In place of triangles: a node with meshes or particles, and the way from world space to pixels.
        const Node* drawables = nullptr;
        Mat4 worldToScreen;
    };

    /// Reads the scene as it is now. The result holds until the scene changes.
    void Build();
    std::span<const Batch> Batches() const { return {mBatches.data(), mUsed}; }

private:
    void Add(const Graphic& graphic, const CanvasPlace& place);
    void AddDrawables(const Node& node, const CanvasPlace& place);
    Batch& BatchFor(const Paint& paint, const Rect& clip, const Rect& box);
    Batch& NewBatch(const Paint& paint, const Rect& clip);

    std::vector<Batch> mBatches;  // Those past `mUsed` are kept for their memory.
    size_t mUsed = 0;
    CanvasMesh mMesh;
};

}  // namespace engine
