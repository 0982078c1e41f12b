/*
 * Turns the walk over all canvases into batches of triangles in pixels. `Build` starts over each
 * time: graphics go through `Add`, which fills the shared `mMesh` and sorts its runs into batches,
 * while nodes with other drawables get a batch of their own that merging never crosses. Positions,
 * clips and boxes are all in screen pixels, so they can be compared across canvases.
 */
#include "engine/ui/canvas_draw_list.h"

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_space.h"

namespace engine {
namespace {

// Half a step of an 8-bit channel; anything fainter rounds to 0.
constexpr float kUnseenAlpha = 0.5f / 255;

bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 shared = Intersection(a, b).size;
    // Rectangles that merely touch do not overlap, so neighbours with a common edge leave each
    // other free to merge.
    return shared.x > 0 && shared.y > 0;
}

/// A graphic's colours may come from tweens that overshoot.
Color Faded(const CanvasVertex& vertex, float groupAlpha) {
    const auto [r, g, b, a] = vertex.color;
    // At a group alpha of 0.5 a backing is down to 0.25 while the ink on it is still at 0.5.
    const float fade = vertex.backing ? groupAlpha * groupAlpha : groupAlpha;
    return Premultiplied({Clamp01(r), Clamp01(g), Clamp01(b), Clamp01(a) * fade});
}

}  // namespace

void CanvasDrawList::Build() {
    // Spare batches are cleared too, or those this build does not reach would hold on to an old
    // paint.
    for (Batch& batch : mBatches) batch.paint = {};
    mUsed = 0;
    WalkCanvases([this](Component& component, const CanvasPlace& place) {
        if (place.alpha < kUnseenAlpha) return;
        if (const auto* graphic = dynamic_cast<const Graphic*>(&component))
            Guard("drawing a graphic", [&] { Add(*graphic, place); });
        else if (dynamic_cast<const Drawable*>(&component) != nullptr)
            AddDrawables(component.GetNode(), place);
    });
}

void CanvasDrawList::Add(const Graphic& graphic, const CanvasPlace& place) {
    if (graphic.color.a < kUnseenAlpha) return;
    mMesh.Clear();
    graphic.FillMesh(mMesh);
    // Effects run before the box is computed, so what they add to the ink counts for clipping and
    // overlap.
    for (const Ref<MeshEffect>& effect : graphic.GetNode().GetAll<MeshEffect>())
        if (effect->IsLive()) effect->ModifyMesh(mMesh, graphic);

    const Mat4 toScreen = place.ToScreen(graphic.GetNode());
    const Rect box = Intersection(BoxAround({mMesh.ink.min, mMesh.ink.Size()}, toScreen), place.clip);
    if (mMesh.ink.Empty() || !Overlap(box, place.clip)) return;
    // The root of the area scale, which also holds for turned nodes; the absolute value is for
    // mirrored ones. A scale of 2 on both axes has the determinant 4 and gives 2.
    const float pixelsPerUnit = std::sqrt(std::abs(glm::determinant(glm::mat2(toScreen))));

    std::span<const CanvasVertex> rest = mMesh.vertices;
    for (const CanvasMesh::Run& run : mMesh.runs) {
        Batch& batch = BatchFor(run.paint, place.clip, box);
        // Each run records the box of the whole graphic. A later run with another paint therefore
        // stops at the batch of the earlier one and stays above it.
        batch.boxes.push_back(box);
        for (const CanvasVertex& vertex : rest.first(run.count)) {
            // A slope of 0.25 per unit at 2 pixels per unit gives a sharpness of 8 pixels. A slope
            // of 0 marks a vertex that is no glyph's.
            batch.vertices.push_back({TransformPoint(toScreen, Vec3(vertex.position, 0)), vertex.uv,
                                      Faded(vertex, place.alpha), vertex.edge,
                                      vertex.slope > 0 ? pixelsPerUnit / vertex.slope : 0});
        }
        rest = rest.subspan(run.count);
    }
}

void CanvasDrawList::AddDrawables(const Node& node, const CanvasPlace& place) {
    // One batch stands for all drawables of a node, so a second one right after the first adds
    // nothing.
    if (mUsed > 0 && mBatches[mUsed - 1].drawables == &node) return;
    Batch& batch = NewBatch({}, place.clip);
    batch.drawables = &node;
    // Copied, because the walk's matrix lives only as long as its canvas is being visited.
    batch.worldToScreen = *place.worldToScreen;
}

CanvasDrawList::Batch& CanvasDrawList::BatchFor(const Paint& paint, const Rect& clip, const Rect& box) {
    Batch* earliest = nullptr;
    // Goes back from the newest batch and stops at drawables, which have no boxes to test.
    for (size_t i = mUsed; i > 0 && mBatches[i - 1].drawables == nullptr; --i) {
        Batch& batch = mBatches[i - 1];
        if (batch.paint == paint && batch.clip == clip) earliest = &batch;
        // The overlapped batch itself may still be joined, since its new triangles come last in
        // it; those before it may not.
        if (std::ranges::any_of(batch.boxes, [&](const Rect& other) { return Overlap(box, other); })) break;
    }
    return earliest != nullptr ? *earliest : NewBatch(paint, clip);
}

CanvasDrawList::Batch& CanvasDrawList::NewBatch(const Paint& paint, const Rect& clip) {
    // Growth can move all batches, so a reference to one holds only until the next call.
    if (mUsed == mBatches.size()) mBatches.emplace_back();
    Batch& batch = mBatches[mUsed++];
    batch.paint = paint;
    batch.clip = clip;
    batch.vertices.clear();
    batch.boxes.clear();
    batch.drawables = nullptr;
    return batch;
}

}  // namespace engine
