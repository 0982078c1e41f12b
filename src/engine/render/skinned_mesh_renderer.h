#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace engine {

/// Bends the mesh of its node with a skeleton. Each vertex follows the bone that was nearest to it at creation.
class SkinnedMeshRenderer : public Drawable {
public:
    /// May be swapped for another skeleton's, in the same order. The vertices of a missing bone follow the root bone.
    std::vector<Ref<Node>> bones;
    Ref<Node> rootBone;

    Bounds WorldBounds() const override { return Posed().bounds; }
    bool CastsShadow() const override { return true; }
    void Submit(DrawList& list) const override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    /// In world space.
    Mesh Posed() const;

    Mesh mBound;  ///< each vertex in the space of its bone
    std::vector<size_t> mBoneOfVertex;
    Material mMaterial;
};

}  // namespace engine
