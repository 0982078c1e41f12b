/*
 * Builds the sky from meshes around the origin: the parts of the backdrop model, and a sphere
 * coloured by the gradient. `SkyView` makes the view to draw them with, which keeps the camera's
 * turn but drops its place, so the sky stays equally far wherever the camera goes. The dome's
 * radius must lie between the near and far distances of that view.
 */
#include "engine/render/sky_mesh.h"

#include <glm/gtc/matrix_access.hpp>

#include "engine/render/model.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

constexpr float kNear = 4, kDomeRadius = 4000, kFar = 4100;
constexpr uint32_t kSectors = 24;

void AddPart(const Model::Part& part, const Mat4& parent, DrawList& list) {
    const Mat4 matrix = parent * part.local.Matrix();
    for (const Model::Surface& surface : part.surfaces) {
        Material material = surface.material;
        material.twoSided = true;
        list.AddMesh(*surface.mesh, material, matrix);
    }
    for (const Model::Part& child : part.children) AddPart(child, matrix, list);
}

Mesh Dome(const Skybox& skybox) {
    // The fixed rings keep the dome round, and a ring at each stop puts the gradient's bends on
    // vertices. They must be sorted, as each ring is joined to the one before it.
    std::vector<float> elevations{-90, -45, 0, 45, 90};
    for (const Skybox::Stop& stop : skybox.gradient) elevations.push_back(Clamp(stop.elevation, -90.f, 90.f));
    std::ranges::sort(elevations);

    Mesh dome;
    for (const float elevation : elevations) {
        const auto ring = static_cast<uint32_t>(dome.vertices.size());
        const Vec3 ahead = Euler(-elevation, 0, 0) * kForward * kDomeRadius;
        for (uint32_t i = 0; i < kSectors; ++i) {
            dome.vertices.push_back({.position = AngleAxis(360.f * static_cast<float>(i) / kSectors, kUp) * ahead,
                                     .color = skybox.ColorAt(elevation)});
            // The last sector wraps round to the first: for `i` = 23, (23 + 1) % 24 is 0.
            const uint32_t here = ring + i, next = ring + (i + 1) % kSectors;
            if (ring > 0)
                dome.indices.insert(dome.indices.end(),
                                    {here - kSectors, here, next, here - kSectors, next, next - kSectors});
        }
    }
    return dome;
}

}  // namespace

CameraView SkyView(const CameraView& view) {
    Mat4 turned = view.viewProjection;
    turned[3] = Vec4(0);
    const Vec4 distance = glm::row(turned, 3);
    // Remakes clip depth for the sky's own range: a distance of 4 gives -4 and one of 4100 gives
    // 4100, which become -1 and 1 once divided by the distance.
    const Vec4 depth = (distance * (kFar + kNear) - Vec4(0, 0, 0, 2 * kFar * kNear)) / (kFar - kNear);
    return {.viewProjection = glm::row(turned, 2, depth), .rotation = view.rotation, .perspective = true};
}

void AddSky(const Skybox& skybox, DrawList& list) {
    if (!skybox.backdrop.empty()) AddPart(Resources::Load<Model>(skybox.backdrop)->root, Mat4(1), list);
    list.AddMesh(Dome(skybox), {.twoSided = true}, Mat4(1));
}

}  // namespace engine
