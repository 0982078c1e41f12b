#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/stream_buffer.h"

namespace engine {

/// The live shadows: the height of whatever the sun meets first on its way to each spot of the ground.
class ShadowMap {
public:
    /// Things further from the camera cast none, and shadows fade away before that.
    static constexpr float kReach = 75, kFadeStart = 52, kFadeEnd = 68;

    ShadowMap();

    /// Where the sun's ray through a point meets the level y = 0, as x and z, with y left as it is.
    static Mat4 AlongSun(Vec3 sunDirection);

    /// Draws the casters, which lie within `casterBounds` after `AlongSun`. Leaves another frame buffer bound.
    void Draw(const StreamBuffer& triangles, IndexRange casters, const Bounds& casterBounds, Vec3 sunDirection);
    void Bind(int unit) const;
    /// From world space to the map's coordinates and depth.
    const Mat4& FromWorld() const { return mFromWorld; }

private:
    Program mProgram{"Shaders/Shadow"};
    GlTexture mDepth;
    GlFramebuffer mTarget;
    Mat4 mFromWorld{1};
};

}  // namespace engine
