#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/camera_view.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace engine {

/// See-through things are drawn by kind first and from far to near second, so that like things share a draw call.
struct DrawOrder {
    static constexpr int kOpaque = -3000, kGroundMarks = -2000, kGlass = -1000, kParticles = 0, kSprites = 1000;
};

/// The form in which all colours are blended. With `glow` 1 the colour only adds light, and covers nothing.
constexpr Color Premultiplied(Color color, float glow = 0) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a * (1 - glow)};
}

/// A vertex as the GPU gets it: in world space, with its material folded in.
struct DrawVertex {
    static constexpr int8_t kUnlit = -127;

    float position[3];
    int8_t normal[3];
    int8_t gloss;      ///< 0 to 127, or `kUnlit`
    uint8_t color[4];  ///< premultiplied
    float uv[2];
};

/// What cannot be folded into vertices, and so parts one draw call from the next.
struct Shading {
    TextureRef texture;
    float melt = 0;
    bool lit = false;
    bool blended = false;
    bool twoSided = false;

    bool operator==(const Shading&) const = default;
};

struct IndexRange {
    uint32_t first = 0, count = 0;
};

struct FlatCorner {
    Vec3 position;
    Vec2 uv;
    Color color;  ///< premultiplied
};

/// The triangles of one picture, gathered into one vertex array and as few draw calls as their order allows.
class DrawList {
public:
    struct Batch {
        Shading shading;
        IndexRange indices;
    };

    /// Starts afresh, keeping the memory. Without `lighting`, meshes show their plain colours.
    void Reset(const CameraView& view, bool lighting = true);
    const CameraView& GetView() const { return mView; }
    void Add(const Drawable& drawable, const Bounds& worldBounds, bool castsShadow);
    /// Sorts and merges what was added.
    void Finish();

    // For `Drawable::Submit`.
    void AddMesh(const Mesh& mesh, const Material& material, const Mat4& matrix);
    /// The quads that follow are unlit, blended and seen from both sides.
    void BeginFlat(TextureRef texture, int order);
    void AddQuad(const std::array<FlatCorner, 4>& corners);
    /// `right` and `up` reach from the centre to the edges.
    void AddSprite(const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up, Color premultiplied);

    std::span<const DrawVertex> Vertices() const { return {mVertices.data(), mVertexCount}; }
    std::span<const uint32_t> Indices() const { return mSortedIndices; }
    /// The opaque ones come first.
    std::span<const Batch> Batches() const { return mBatches; }
    IndexRange ShadowCasters() const { return mShadowCasters; }

private:
    struct Item {
        Shading shading;
        int order;
        float distance;
        bool castsShadow;
        IndexRange indices;
    };

    void BeginItem(Shading shading, int order);
    DrawVertex* AppendVertices(size_t count, std::span<const uint32_t> indices, bool mirrored);
    IndexRange AppendSorted(IndexRange unsorted);

    CameraView mView;
    bool mLighting = true;
    float mDistance = 0;  ///< of the drawable being added
    bool mCastsShadow = false;
    std::vector<DrawVertex> mVertices;  ///< never shrinks, which spares clearing it every frame
    size_t mVertexCount = 0;
    std::vector<uint32_t> mIndices, mSortedIndices;
    std::vector<Item> mItems;
    std::vector<Batch> mBatches;
    IndexRange mShadowCasters;
};

}  // namespace engine
