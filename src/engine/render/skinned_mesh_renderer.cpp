/*
 * Bends a mesh in main memory. `OnCreate` takes the mesh and material of the node's `MeshRenderer`
 * and stores each vertex in the space of its nearest bone; `Posed` carries the vertices back to
 * the world with the bones as they stand now. `WorldBounds` and `Submit` each pose a fresh copy,
 * so the cost is paid on every call.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/render/draw_list.h"

namespace engine {

void SkinnedMeshRenderer::Describe(Fields& fields) {
    fields("bones", bones);
    fields("rootBone", rootBone);
}

void SkinnedMeshRenderer::OnCreate() {
    const Ref<MeshRenderer> rigid = Get<MeshRenderer>();
    if (!rigid || !rigid->mesh || bones.empty()) return;
    rigid->SetEnabled(false);
    mBound = *rigid->mesh;
    mMaterial = rigid->material;
    for (Vertex& vertex : mBound.vertices) {
        const Vec3 position = GetNode().TransformPoint(vertex.position);
        const auto nearest = std::ranges::min_element(
            bones, {}, [&](const Ref<Node>& bone) { return SqrDistance(bone->Position(), position); });
        // An index rather than the bone itself, so that the vertices follow when `bones` is
        // swapped.
        mBoneOfVertex.push_back(static_cast<size_t>(nearest - bones.begin()));
        vertex.position = (*nearest)->InverseTransformPoint(position);
        vertex.normal = (*nearest)->InverseTransformDirection(GetNode().TransformDirection(vertex.normal));
    }
}

Mesh SkinnedMeshRenderer::Posed() const {
    const Node& fallback = rootBone ? *rootBone : GetNode();
    Mesh posed = mBound;
    for (size_t i = 0; i < posed.vertices.size(); ++i) {
        const size_t index = mBoneOfVertex[i];
        // An index past the end of a shorter swapped list falls back just as a null bone does.
        const Node& bone = index < bones.size() && bones[index] ? *bones[index] : fallback;
        posed.vertices[i].position = bone.TransformPoint(posed.vertices[i].position);
        posed.vertices[i].normal = bone.TransformDirection(posed.vertices[i].normal);
    }
    posed.RecalculateBounds();
    return posed;
}

void SkinnedMeshRenderer::Submit(DrawList& list) const {
    // The posed vertices are in world space already, hence the identity matrix.
    list.AddMesh(Posed(), mMaterial, Mat4(1));
}

}  // namespace engine
