#pragma once

#include <map>

#include "engine/render/camera.h"
#include "engine/render/draw_stats.h"
#include "engine/render/gl/frame_buffer.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/render_settings.h"

namespace engine {

/// Draws `Drawable`s: meshes, particles, lines and sprites.
class ScenePass {
public:
    ScenePass(TextureCache& textures, DrawStats& stats);

    /// Shadows, opaque things, the sky, and last what can be seen through.
    void DrawCamera(const Camera& camera, FrameBuffer& target, Vec2i size);
    /// One node's drawables over what is there, looking along +z, with no fog, curve or shadows.
    void DrawNode(const Node& node, const Mat4& viewProjection);
    /// Draws one triangle of the next kind of surface, so that the GPU has made ready what it needs for it before a
    /// scene first shows one. False once every kind has been drawn.
    bool WarmNext(FrameBuffer& target);

private:
    /// A list with its place on the GPU.
    struct Geometry {
        Geometry();
        void Finish();

        DrawList list;
        StreamBuffer buffer;
    };

    /// Returns the bounds of the shadow casters, after `ShadowMap::AlongSun`.
    Bounds Gather(const Camera& camera, const CameraView& view, Vec3 sunDirection);
    void DrawSky(const CameraView& view, const Skybox& skybox);
    void DrawBatches(const Geometry& geometry, const RenderSettings& settings, bool blended);
    const Program& ProgramFor(const Shading& shading);
    void SetUniforms(const Program& program, const CameraView& view, const RenderSettings& settings) const;

    TextureCache& mTextures;
    DrawStats& mStats;
    Geometry mScene, mSky;
    ShadowMap mShadows;
    GlSampler mLevelShadowSampler;
    std::map<std::string, Program> mPrograms;  ///< by their defines
    const RenderSettings mPlain{.fog = false, .levelShadows = false};
    int mWarmed = 0;
    std::vector<TextureRef> mStandIns;  ///< for pictures from files, when warming
};

}  // namespace engine
