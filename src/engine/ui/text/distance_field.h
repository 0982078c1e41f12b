#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// One straight stretch of a closed outline.
struct OutlineEdge {
    Vec2 from;
    Vec2 to;
};

/// For each pixel, bottom row first, the exact distance from its centre to the outline, whose edges are given in
/// pixels: 255 is `reach` pixels inside, 0 is `reach` pixels outside, and the outline runs halfway between.
std::vector<uint8_t> MakeDistanceField(std::span<const OutlineEdge> edges, int width, int height, float reach);

}  // namespace engine
