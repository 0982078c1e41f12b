/*
 * Gathers a frame's geometry into one vertex array and sorted index ranges. Reset starts a frame,
 * Add lets each drawable submit its items, and Finish orders them, joins neighbours of equal
 * shading into batches and appends the shadow casters. An item is opened by BeginItem and then
 * grows through AppendVertices, so geometry belongs to the item begun last.
 */
#include "engine/render/draw_list.h"

#include <cmath>
#include <tuple>

namespace engine {
namespace {

/// Truncates rather than rounds down, which is the same for a number that is not negative and needs no call.
uint8_t ToByte(float share) {
    // The added half rounds to the nearest byte: 0.5 gives 127.5, then 128.
    return static_cast<uint8_t>(std::min(std::max(share, 0.f), 1.f) * 255 + 0.5f);
}

void Store(DrawVertex& out, Vec3 position, Vec2 uv, Color color) {
    out = {.position = {position.x, position.y, position.z},
           .gloss = DrawVertex::kUnlit,
           .color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
           .uv = {uv.x, uv.y}};
}

/// The melt eats a mesh from the top; in place of texture coordinates it wants a place across it and a share of its
/// height.
Vec2 MeltCoordinates(Vec3 position, const Bounds& bounds) {
    // The lower limit keeps a flat mesh, whose size is 0 along one axis, from dividing by zero.
    const Vec3 share = (position - bounds.min) / glm::max(bounds.Size(), 1e-3f);
    return {share.x + share.z, share.y};
}

}  // namespace

void DrawList::Reset(const CameraView& view, bool lighting) {
    mLighting = lighting;
    mView = view;
    mDistance = 0;
    mCastsShadow = false;
    // The vertex array keeps its size and only the count restarts, so later frames reuse the
    // memory.
    mVertexCount = 0;
    mIndices.clear();
    mItems.clear();
}

void DrawList::Add(const Drawable& drawable, const Bounds& worldBounds, bool castsShadow) {
    // The distance is measured along the view direction. BeginItem copies it and the shadow flag
    // into the items begun during Submit, so both are set first.
    mDistance = Dot(worldBounds.Center() - mView.position, mView.rotation * kForward);
    mCastsShadow = castsShadow;
    drawable.Submit(*this);
}

void DrawList::BeginItem(Shading shading, int order) {
    mItems.push_back({std::move(shading), order, mDistance, mCastsShadow, {static_cast<uint32_t>(mIndices.size()), 0}});
}

// Needs an open item, and returns room for count vertices that the caller must fill. The pointer
// holds only until the next call, which may move the array.
DrawVertex* DrawList::AppendVertices(size_t count, std::span<const uint32_t> indices, bool mirrored) {
    const auto base = static_cast<uint32_t>(mVertexCount);
    mVertexCount += count;
    if (mVertices.size() < mVertexCount) mVertices.resize(mVertexCount * 2);
    const auto added = mIndices.insert(mIndices.end(), indices.begin(), indices.end());
    // Indices count from the mesh's own first vertex: with 4 vertices already present, 0, 1, 2
    // become 4, 5, 6.
    std::for_each(added, mIndices.end(), [base](uint32_t& index) { index += base; });
    // Reversing the whole run turns each triangle's winding around: 0, 1, 2, 0, 2, 3 becomes 3, 2,
    // 0, 2, 1, 0.
    if (mirrored) std::reverse(added, mIndices.end());
    mItems.back().indices.count += static_cast<uint32_t>(indices.size());
    return mVertices.data() + base;
}

void DrawList::AddMesh(const Mesh& mesh, const Material& material, const Mat4& matrix) {
    const float melt = material.GetFloat(kMeltComplete);
    if (melt >= 1) return;
    const bool blended = material.blend != Blend::Opaque;
    // A melting mesh goes without its texture, since its uv then carries melt coordinates.
    BeginItem({melt > 0 ? nullptr : material.texture, melt, mLighting, blended, material.twoSided},
              blended ? DrawOrder::kGlass : DrawOrder::kOpaque);

    // The cofactors carry normals through any scale; a mirror turns them, and the triangles, inside out.
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    // With x flipped to -1 the product is -1. The negated cofactors are then -1, 1, 1 on the
    // diagonal, so normals flip along x only.
    const bool mirrored = Dot(Cross(x, y), z) < 0;
    const glm::mat3 cofactors = glm::mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * (mirrored ? -1.f : 1.f);
    const auto gloss = material.unlit ? DrawVertex::kUnlit : static_cast<int8_t>(Clamp01(material.gloss) * 127);
    const float glow = material.blend == Blend::Additive ? 1 : 0;
    const Vec2 uvOffset(material.textureOffset.x, -material.textureOffset.y);

    DrawVertex* out = AppendVertices(mesh.vertices.size(), mesh.indices, mirrored);
    for (const Vertex& vertex : mesh.vertices) {
        const Color color = vertex.color * material.color;
        // Store overwrites the whole vertex and marks it unlit, so the normal and the gloss must
        // be written after it.
        Store(*out, TransformPoint(matrix, vertex.position),
              melt > 0 ? MeltCoordinates(vertex.position, mesh.bounds) : vertex.uv * material.textureScale + uvOffset,
              blended ? Premultiplied(color, glow) : color.WithAlpha(1));
        const Vec3 normal = cofactors * vertex.normal;
        // Scales the normal to length 127 to fit signed bytes; the tiny addend keeps a zero normal
        // at zero instead of dividing by zero.
        const float scale = 127 / std::sqrt(SqrLength(normal) + 1e-30f);
        for (int axis = 0; axis < 3; ++axis) out->normal[axis] = static_cast<int8_t>(normal[axis] * scale);
        out++->gloss = gloss;
    }
}

void DrawList::BeginFlat(TextureRef texture, int order) {
    BeginItem({.texture = std::move(texture), .blended = true, .twoSided = true}, order);
}

void DrawList::AddQuad(const std::array<FlatCorner, 4>& corners) {
    // The corners must go around the quad, as both triangles share the diagonal from 0 to 2.
    static constexpr std::array<uint32_t, 6> kTriangles{0, 1, 2, 0, 2, 3};
    DrawVertex* out = AppendVertices(corners.size(), kTriangles, false);
    for (const FlatCorner& corner : corners) Store(*out++, corner.position, corner.uv, corner.color);
}

// right and up reach from the centre to the edges, so they are half the sprite's width and height.
void DrawList::AddSprite(const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up, Color premultiplied) {
    const Vec2 low = sprite.Uv({0, 0}), high = sprite.Uv({1, 1});
    AddQuad({{{center - right - up, low, premultiplied},
              {center - right + up, {low.x, high.y}, premultiplied},
              {center + right + up, high, premultiplied},
              {center + right - up, {high.x, low.y}, premultiplied}}});
}

IndexRange DrawList::AppendSorted(IndexRange unsorted) {
    const auto first = static_cast<uint32_t>(mSortedIndices.size());
    const auto source = mIndices.begin() + unsorted.first;
    mSortedIndices.insert(mSortedIndices.end(), source, source + unsorted.count);
    return {first, unsorted.count};
}

void DrawList::Finish() {
    // Opaque things go by their shading and then from near to far, so that hidden pixels fail the depth test early.
    std::ranges::stable_sort(mItems, {}, [](const Item& item) {
        const Shading& shading = item.shading;
        // Blending needs far things first, so within an order only distance counts: 12 sorts
        // before 5 because -12 is less. The constants merely give both returns the same tuple
        // type, and ties keep the order of submission.
        if (shading.blended) return std::tuple(item.order, uintptr_t{0}, 0.f, false, -item.distance);
        return std::tuple(item.order, reinterpret_cast<uintptr_t>(shading.texture.get()), shading.melt,
                          shading.twoSided, item.distance);
    });
    mSortedIndices.clear();
    mBatches.clear();
    for (const Item& item : mItems) {
        const IndexRange range = AppendSorted(item.indices);
        // Ranges are appended in sorted order, so an item's indices directly follow those of the
        // batch before it and raising the count is enough.
        if (!mBatches.empty() && mBatches.back().shading == item.shading)
            mBatches.back().indices.count += range.count;
        else if (range.count > 0)
            mBatches.push_back({item.shading, range});
    }
    // Casters are copied a second time behind the batches, which makes them one unbroken range
    // whatever their shading.
    mShadowCasters = {static_cast<uint32_t>(mSortedIndices.size()), 0};
    for (const Item& item : mItems)
        if (item.castsShadow) mShadowCasters.count += AppendSorted(item.indices).count;
}

}  // namespace engine
