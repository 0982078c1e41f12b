#include "engine/render/gl/shadow_map.h"

namespace engine {
namespace {

constexpr Vec2i kTexels{256, 512};  // across and along the road; finer costs the rasteriser more than it shows
constexpr float kSmallestSpan = 8;
/// The map grows and shrinks in steps and moves by whole texels, so that still shadows do not crawl.
constexpr float kSpanStep = 1.25f;
/// Keeps the border clear: it is what everything beyond the map reads.
constexpr float kMargin = 1.03f;
constexpr float kHeightRange = 200;  // centred on y = 0

}  // namespace

ShadowMap::ShadowMap() {
    glBindTexture(GL_TEXTURE_2D, mDepth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kTexels.x, kTexels.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, mTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, mDepth, 0);
}

Mat4 ShadowMap::AlongSun(Vec3 sunDirection) {
    Mat4 shear(1);
    shear[1].x = -sunDirection.x / sunDirection.y;
    shear[1].z = -sunDirection.z / sunDirection.y;
    return shear;
}

void ShadowMap::Draw(const StreamBuffer& triangles, IndexRange casters, const Bounds& casterBounds, Vec3 sunDirection) {
    const Vec2 needed = glm::max(Vec2(casterBounds.Size().x, casterBounds.Size().z) * kMargin, kSmallestSpan);
    const Vec2 span = glm::pow(Vec2(kSpanStep), glm::ceil(glm::log(needed) / std::log(kSpanStep)));
    const Vec2 texel = span / Vec2(kTexels);
    const Vec2 center = glm::round(Vec2(casterBounds.Center().x, casterBounds.Center().z) / texel) * texel;
    const Mat4 fit(Vec4(1 / span.x, 0, 0, 0), Vec4(0, 0, -1 / kHeightRange, 0), Vec4(0, 1 / span.y, 0, 0),
                   Vec4(0.5f - center / span, 0.5f, 1));
    mFromWorld = fit * AlongSun(sunDirection);

    glBindFramebuffer(GL_FRAMEBUFFER, mTarget);
    glViewport(0, 0, kTexels.x, kTexels.y);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (casters.count == 0) return;
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 8);
    mProgram.Use();
    mProgram.Set("uToShadow", mFromWorld);
    triangles.DrawIndexed(casters.first, casters.count);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, mDepth);
}

}  // namespace engine
