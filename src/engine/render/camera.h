#pragma once

#include <functional>
#include <memory>

#include "engine/render/camera_view.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "engine/scene/roster.h"

namespace engine {

/// What a camera starts from. `Depth` keeps the picture of the cameras before it.
enum class Clear { Sky, Color, Depth };
constexpr auto EnumNames(Clear) {
    return NameList("sky", "color", "depth");
}

/// Looks along its node's +z. Screen points are pixels from the bottom left and viewport points run from 0 to 1; the z
/// of both is the distance ahead of the camera.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< vertical, in degrees
    bool orthographic = false;
    float orthographicSize = 5;  ///< half the height in view
    float nearClip = 0.3f;
    float farClip = 1000;
    int depth = 0;  ///< a higher one is drawn later
    LayerMask cullingMask = kAllLayers;
    Clear clear = Clear::Sky;
    Color background = kBlack;
    /// Null draws to the screen.
    std::shared_ptr<RenderTexture> target;

    Camera() { Roster<Camera>::Join(*this); }

    /// The live perspective camera that draws to the screen first, or none.
    static Ref<Camera> Main();

    Vec2i PixelSize() const;
    /// For a picture of that size. Only perspective cameras see the world curved.
    CameraView GetView(Vec2i size) const;

    /// Where the point is drawn, the curve of the world included.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }
    /// These know nothing of the curve.
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(PixelSize(), 1)); }

    /// What the camera sees now. In a run that draws nothing, the picture is blank.
    Texture Snapshot(Vec2i size) const;
    /// Set by the renderer for as long as it exists.
    static inline std::function<Texture(const Camera&, Vec2i)> sTakeSnapshot;

    void Describe(Fields& fields) override;

private:
    void CopyFrom(const Component& original) override;
    /// Half the width and height in view at that distance.
    Vec2 HalfExtent(Vec2i size, float distance) const;
};

}  // namespace engine
