/*
 * Turns a camera's settings and its node's pose into projections, and maps points between the
 * world and the viewport. HalfExtent is the shared base: GetView builds the frustum from it, and
 * the two point conversions scale by it, so all three agree on what is in view. The picture's size
 * comes from the target, or from the screen without one.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/render_settings.h"

namespace engine {
namespace {

// A missing key gives no value, while an empty list gives the empty mask; Describe depends on the
// difference.
std::optional<LayerMask> ReadLayers(Fields& fields, std::string_view key) {
    std::optional<std::vector<std::string>> names;
    fields(key, names);
    if (!names) return std::nullopt;
    LayerMask mask = 0;
    for (const std::string& name : *names) {
        const std::optional<int> layer = Layers::Find(name);
        fields.Require(layer.has_value(), fmt::format("there is no layer \"{}\"", name));
        mask |= MaskOf(*layer);
    }
    return mask;
}

}  // namespace

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    // The lowest depth wins; at equal depths the strict comparison keeps the camera that comes
    // first in the roster.
    for (const Ref<Camera>& camera : Roster<Camera>::All())
        if (camera->IsLive() && !camera->orthographic && !camera->target && (!main || camera->depth < main->depth))
            main = camera;
    return main;
}

Vec2i Camera::PixelSize() const {
    return target ? target->Size() : Screen::Size();
}

Vec2 Camera::HalfExtent(Vec2i size, float distance) const {
    // At 60 degrees and distance 10 this is 10 * tan(30°), about 5.77; a 540x960 picture then has
    // a half width of about 3.25. An orthographic camera ignores the distance.
    const float height = orthographic ? orthographicSize : distance * std::tan(fieldOfView / 2 * kDegToRad);
    return {height * static_cast<float>(size.x) / static_cast<float>(size.y), height};
}

CameraView Camera::GetView(Vec2i size) const {
    const Vec2 half = HalfExtent(size, nearClip);
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    CameraView view{.position = GetNode().Position(), .rotation = GetNode().Rotation(), .perspective = !orthographic};
    // Translating on the right makes the shift by the position act first, then the inverse
    // rotation, then the projection.
    view.viewProjection = glm::translate(projection * glm::mat4_cast(Inverse(view.rotation)), -view.position);
    const ShaderValues& globals = RenderSettings::Get().globals;
    if (view.perspective) view.curve = {globals.GetFloat(kWorldCurvedX), globals.GetFloat(kWorldCurvedZ)};
    return view;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    constexpr float kLeastDistance = 1e-4f;  // a point level with the camera must not divide by zero
    const CameraView view = GetView(PixelSize());
    const Vec3 local = Inverse(view.rotation) * (view.Bend(point) - view.position);
    const Vec2 half = HalfExtent(PixelSize(), std::abs(local.z) < kLeastDistance ? kLeastDistance : local.z);
    // Only the divisor is kept from zero; the z returned is the real distance, negative behind the
    // camera.
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // Viewport 0.75 becomes 0.5, half of the way from the centre to the edge at that distance.
    const Vec3 local((Vec2(point) * 2.f - 1.f) * HalfExtent(PixelSize(), point.z), point.z);
    return GetNode().Position() + GetNode().TransformDirection(local);
}

Texture Camera::Snapshot(Vec2i size) const {
    return sTakeSnapshot ? sTakeSnapshot(*this, glm::max(size, 1)) : Texture(size);
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("orthographic", orthographic);
    fields("orthographicSize", orthographicSize);
    fields("near", nearClip);
    fields("far", farClip);
    fields("depth", depth);
    fields("clear", clear);
    fields("background", background);
    if (!fields.Reading()) return;
    // Without a layers key the present mask stays, and the ignored layers are taken out of
    // whichever mask results.
    cullingMask = ReadLayers(fields, "layers").value_or(cullingMask) & ~ReadLayers(fields, "ignoreLayers").value_or(0);
    fields.Require(farClip > nearClip && (orthographic || nearClip > 0), "near must lie between 0 and far");
}

void Camera::CopyFrom(const Component& original) {
    // The mask is not among the fields that Describe passes by name, so it is copied separately.
    cullingMask = static_cast<const Camera&>(original).cullingMask;
}

}  // namespace engine
