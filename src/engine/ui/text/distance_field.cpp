/*
 * Builds a signed distance picture from straight edges in two independent passes. For each edge,
 * one pass lowers the distances of nearby pixels and the other records where the edge crosses the
 * pixel rows. A final sweep along the rows adds up the crossings to tell inside from outside and
 * packs sign and distance into a byte.
 */
#include "engine/ui/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Lowers the squared distances of the pixels within `reach` of the edge.
void MeasureFrom(const OutlineEdge& edge, int width, int height, float reach, std::vector<float>& squared) {
    const glm::ivec2 first = glm::max(glm::ivec2(glm::min(edge.from, edge.to) - reach), 0);
    const glm::ivec2 end = glm::min(glm::ivec2(glm::max(edge.from, edge.to) + reach) + 1, glm::ivec2(width, height));
    const Vec2 along = edge.to - edge.from;
    // Scaled so that its dot product with an offset is the share of the way along the edge. The
    // floor lets an edge of no length count as a point.
    const Vec2 perLength = along / std::max(glm::dot(along, along), 1e-12f);
    for (int y = first.y; y < end.y; ++y) {
        float* row = &squared[static_cast<size_t>(y) * width];
        for (int x = first.x; x < end.x; ++x) {
            const Vec2 offset = Vec2(x, y) + 0.5f - edge.from;
            const Vec2 away = offset - along * std::clamp(glm::dot(offset, perLength), 0.0f, 1.0f);
            row[x] = std::min(row[x], glm::dot(away, away));
        }
    }
}

/// Notes, at the first pixel right of each place where the edge crosses a row, which way it winds.
void MarkCrossings(const OutlineEdge& edge, int width, int height, std::vector<int>& windings) {
    // The first pixel whose centre is at or after the coordinate: 2.5 gives 2, but 2.6 gives 3.
    const auto firstCentreFrom = [](float at) { return std::max(static_cast<int>(std::ceil(at - 0.5f)), 0); };
    const auto [low, high] = std::minmax(edge.from.y, edge.to.y);
    // The lower end counts and the upper does not, so a corner shared by two edges is not counted
    // twice. A level edge covers no rows, which also keeps the division below from meeting zero.
    for (int y = firstCentreFrom(low); y < std::min(firstCentreFrom(high), height); ++y) {
        const float share = (static_cast<float>(y) + 0.5f - edge.from.y) / (edge.to.y - edge.from.y);
        const int x = firstCentreFrom(std::lerp(edge.from.x, edge.to.x, share));
        if (x < width) windings[(static_cast<size_t>(y) * width) + x] += edge.to.y > edge.from.y ? 1 : -1;
    }
}

}  // namespace

std::vector<uint8_t> MakeDistanceField(std::span<const OutlineEdge> edges, int width, int height, float reach) {
    const size_t count = static_cast<size_t>(width) * height;
    // Starting at the limit makes pixels that no edge reaches come out as fully inside or outside.
    std::vector<float> squared(count, reach * reach);
    std::vector<int> windings(count);
    for (const OutlineEdge& edge : edges) {
        MeasureFrom(edge, width, height, reach, squared);
        MarkCrossings(edge, width, height, windings);
    }

    std::vector<uint8_t> field(count);
    int winding = 0;
    for (size_t i = 0; i < count; ++i) {
        // The sum starts afresh with each row. Any sum but zero is inside, so overlapping shapes
        // of the same direction stay filled.
        winding = windings[i] + (i % static_cast<size_t>(width) == 0 ? 0 : winding);
        const float depth = std::sqrt(squared[i]) / reach * (winding != 0 ? 1.0f : -1.0f);
        // Depth 1 gives 255.5, cut to 255; depth -1 gives 0.5, cut to 0; the outline itself gives
        // 128.
        field[i] = static_cast<uint8_t>(128.0f + 127.5f * depth);
    }
    return field;
}

}  // namespace engine
