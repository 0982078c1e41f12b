#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace engine {

struct CanvasVertex {
    Vec2 position;
    Vec2 uv;  ///< from the top left of the texture
    Color color;
    /// For glyphs: the value of the distance field at which the ink ends, and its change over one unit.
    float edge = 0;
    float slope = 0;
    /// An outline or a shadow. It fades sooner than what lies on it, through which it would show as dirt.
    bool backing = false;
};

/// What triangles are filled with. Without a texture it is their colours alone; one with a single channel holds glyphs.
using Paint = TextureRef;

/// The triangles of one graphic in its node's space, in the order they are drawn.
struct CanvasMesh {
    /// A run of `vertices`, three to a triangle, that share their paint.
    struct Run {
        Paint paint;
        size_t count = 0;
    };
    std::vector<CanvasVertex> vertices;
    std::vector<Run> runs;
    /// The box around what shows. A glyph's quad is larger, to leave room for its outline.
    Bounds ink;

    void Clear();
    /// A convex polygon.
    void AddPolygon(std::span<const CanvasVertex> corners, const Paint& paint = {});
    /// `inkInset` is the empty margin inside the rectangle.
    void AddQuad(const Rect& rect, const Rect& uv, const CanvasVertex& look, const Paint& paint, float inkInset = 0);
    void AddPlainQuad(const Rect& rect, Color color) { AddQuad(rect, {}, {.color = color}, {}); }
};

/// Counter-clockwise from the lower left. They take all but position and uv from `look`.
std::array<CanvasVertex, 4> QuadCorners(const Rect& rect, const Rect& uv, const CanvasVertex& look);

}  // namespace engine
