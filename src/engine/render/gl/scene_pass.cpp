/*
 * Draws what one camera sees, or the drawables of one node, from a draw list held in a single GL
 * buffer. For a camera the order is: gather and upload, shadow map, solid batches, sky,
 * see-through batches. The main geometry serves cameras and canvas models in turn, the other one
 * serves the sky and shader warming, and refilling either discards what it held. The steps share
 * GL state, so the depth range and depth mask matter at each handover.
 */
#include "engine/render/gl/scene_pass.h"

#include "engine/render/overlay.h"
#include "engine/render/sky_mesh.h"

namespace engine {
namespace {

constexpr int kTextureUnit = 0, kShadowUnit = 1, kLevelShadowUnit = 2;
/// The sky has the last part of the depth range to itself, so that it lies behind everything at any scale.
constexpr float kSkyDepth = 0.97f;

bool IsUnderOverlay(const Node& node) {
    return std::ranges::any_of(Roster<Overlay>::All(),
                               [&](const Ref<Overlay>& overlay) { return node.IsWithin(overlay->GetNode()); });
}

/// The box together with its shadow on the ground.
Bounds WithShadow(Bounds bounds, const Bounds& alongSun) {
    // Only x and z count; both corners go to height 0, which is taken as the ground, so the box
    // stretches to where its shadow falls.
    bounds.Add(Vec3(alongSun.min.x, 0, alongSun.min.z));
    bounds.Add(Vec3(alongSun.max.x, 0, alongSun.max.z));
    return bounds;
}

bool ShowsSky(const Camera& camera) {
    return camera.clear == Clear::Sky && !camera.orthographic;
}

// Depth writes must be on for the clear to reach the depth buffer, and the see-through pass leaves
// them off. With `Clear::Depth` the colours of earlier cameras stay.
void ClearFor(const Camera& camera) {
    const Color color = Premultiplied(camera.background);
    glClearColor(color.r, color.g, color.b, color.a);
    glDepthMask(GL_TRUE);
    // The sky fills every pixel that nothing else does.
    glClear(GL_DEPTH_BUFFER_BIT | (camera.clear == Clear::Depth || ShowsSky(camera) ? 0 : GL_COLOR_BUFFER_BIT));
}

}  // namespace

// Four bytes from `normal` on take in `gloss`, so the two have to stay adjacent in `DrawVertex`.
ScenePass::Geometry::Geometry()
    : buffer(sizeof(DrawVertex), {{3, GL_FLOAT, offsetof(DrawVertex, position)},
                                  {4, GL_BYTE, offsetof(DrawVertex, normal)},
                                  {4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color)},
                                  {2, GL_FLOAT, offsetof(DrawVertex, uv)}}) {}

void ScenePass::Geometry::Finish() {
    list.Finish();
    buffer.Upload(list.Vertices(), list.Indices());
}

// A sampler bound to a unit overrides the filtering and wrapping of whichever texture is bound
// there, so binding it once is enough.
ScenePass::ScenePass(TextureCache& textures, DrawStats& stats) : mTextures(textures), mStats(stats) {
    glSamplerParameteri(mLevelShadowSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(mLevelShadowSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glBindSampler(kLevelShadowUnit, mLevelShadowSampler);
}

void ScenePass::DrawCamera(const Camera& camera, FrameBuffer& target, Vec2i size) {
    const RenderSettings& settings = RenderSettings::Get();
    const CameraView view = camera.GetView(size);
    const Bounds casterBounds = Gather(camera, view, settings.skybox.sunDirection);
    // No colour would change, yet the target still has to be bound to get its size, which
    // smoothing goes by.
    if (mScene.list.Batches().empty() && camera.clear == Clear::Depth) return target.Bind(size);

    const IndexRange casters = mScene.list.ShadowCasters();
    mShadows.Draw(mScene.buffer, casters, casterBounds, settings.skybox.sunDirection);
    mStats.drawCalls += casters.count > 0 ? 1 : 0;
    mStats.shadowTriangles += static_cast<int>(casters.count / 3);

    target.Bind(size);
    ClearFor(camera);
    glDepthRangef(0, kSkyDepth);
    DrawBatches(mScene, settings, false);
    // The GPU starts on the solid world while the sky and what is seen through are gathered.
    glFlush();
    // Comes after the solid world, whose depth spares hidden sky pixels, and before what has to
    // blend over the sky.
    if (ShowsSky(camera)) DrawSky(view, settings.skybox);
    glDepthRangef(0, kSkyDepth);
    DrawBatches(mScene, settings, true);
    // Models on a canvas are drawn later and need the full range back.
    glDepthRangef(0, 1);
}

// Draws into whatever is bound, with the caller's clip and depth. Unlike `Gather` it asks neither
// the culling mask nor the overlays, and nothing casts a shadow.
void ScenePass::DrawNode(const Node& node, const Mat4& viewProjection) {
    constexpr float kEyeDistance = 1e5f;  // so far that it sees everything head on, and beyond the reach of shadows
    mScene.list.Reset({.viewProjection = viewProjection, .position = -kForward * kEyeDistance});
    for (const Ref<Drawable>& drawable : node.GetAll<Drawable>())
        if (const Bounds bounds = drawable->WorldBounds(); drawable->IsLive() && !bounds.Empty())
            mScene.list.Add(*drawable, bounds, false);
    mScene.Finish();
    DrawBatches(mScene, mPlain, false);
    DrawBatches(mScene, mPlain, true);
}

bool ScenePass::WarmNext(FrameBuffer& target) {
    // The driver makes a shader for each mix of lighting, texture, blending and the kind of level shadow map: none, or
    // one whose height is a power of two or not (their widths never are). Pictures from files have mipmaps.
    constexpr int kKinds = 2 * 2 * 2 * 3;
    if (mWarmed == kKinds) return false;
    // The low three bits are switches and the rest picks the level map: kind 13 = 8 + 4 + 1 is
    // lit, untextured and blended, with level map 1.
    const int kind = mWarmed++;
    const bool lit = (kind & 1) != 0, textured = (kind & 2) != 0, blended = (kind & 4) != 0;
    const int levelMap = kind / 8;
    const auto standIn = [](Vec2i size) {
        auto texture = std::make_shared<Texture>(size, Texture::Format::Rgba, true);
        std::ranges::fill(texture->EditPixels(), 255);
        return TextureRef(texture);
    };
    // The first is the plain texture; the others are level maps, one with a height of 12, no power
    // of two, and one of 16, which is.
    if (mStandIns.empty()) mStandIns = {standIn(Vec2i(16)), standIn({12, 12}), standIn({12, 16})};
    RenderSettings settings = levelMap > 0 ? RenderSettings::Get() : mPlain;
    if (levelMap > 0) settings.globals.SetTexture(kShadowMap, mStandIns[static_cast<size_t>(levelMap)]);

    Mesh triangle;
    triangle.vertices = {{.position = {0, 0, 0.5f}}, {.position = {0, 1, 0.5f}}, {.position = {1, 0, 0.5f}}};
    triangle.indices = {0, 1, 2};
    triangle.RecalculateBounds();
    Material material;
    material.texture = textured ? mStandIns[0] : nullptr;
    material.blend = blended ? Blend::Alpha : Blend::Opaque;
    mSky.list.Reset({}, lit);
    mSky.list.AddMesh(triangle, material, Mat4(1));
    mSky.Finish();
    target.Bind(Vec2i(8));
    DrawBatches(mSky, settings, blended);
    return true;
}

// The returned bounds are measured along the sun, not in world space, and stay empty when nothing
// casts a shadow.
Bounds ScenePass::Gather(const Camera& camera, const CameraView& view, Vec3 sunDirection) {
    const Mat4 alongSun = ShadowMap::AlongSun(sunDirection);
    Bounds casterBounds;
    mScene.list.Reset(view);
    for (const Ref<Drawable>& drawable : Roster<Drawable>::All()) {
        if (!drawable->IsLive() || (camera.cullingMask & MaskOf(drawable->GetNode().Layer())) == 0) continue;
        const Bounds bounds = drawable->WorldBounds();
        if (bounds.Empty()) continue;
        // Distance to the nearest point of the box, 0 with the eye inside: for a box from x = 0 to
        // 10 and an eye at 13, 13 clamps to 10 and leaves 3.
        const float distance = Distance(glm::clamp(view.position, bounds.min, bounds.max), view.position);
        const bool casts = distance < ShadowMap::kReach && drawable->CastsShadow();
        const Bounds shadow = casts ? bounds.Transformed(alongSun) : Bounds{};
        // A caster out of sight is kept if its shadow may be seen. `casterBounds` grows only after
        // this test, so that dropped casters do not widen it.
        if (!view.MaySee(casts ? WithShadow(bounds, shadow) : bounds) || IsUnderOverlay(drawable->GetNode())) continue;
        if (casts) casterBounds.Add(shadow);
        mScene.list.Add(*drawable, bounds, casts);
    }
    mScene.Finish();
    return casterBounds;
}

void ScenePass::DrawSky(const CameraView& view, const Skybox& skybox) {
    // The sky needs geometry of its own, because the main one still holds the see-through batches
    // to be drawn after it.
    mSky.list.Reset(SkyView(view), false);
    AddSky(skybox, mSky.list);
    mSky.Finish();
    glDepthRangef(kSkyDepth, 1);
    DrawBatches(mSky, mPlain, false);
    DrawBatches(mSky, mPlain, true);
}

// Draws either the solid or the see-through batches, in list order. See-through ones are tested
// against depth but do not write it, so they cannot hide one another.
void ScenePass::DrawBatches(const Geometry& geometry, const RenderSettings& settings, bool blended) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(!blended);
    GlSwitch(GL_BLEND, blended);
    mShadows.Bind(kShadowUnit);
    mTextures.Bind(settings.levelShadows ? settings.globals.GetTexture(kShadowMap) : nullptr, kLevelShadowUnit);

    const Program* current = nullptr;
    for (const auto& [shading, indices] : geometry.list.Batches()) {
        if (shading.blended != blended) continue;
        const Program& program = ProgramFor(shading);
        // `SetUniforms` also puts the program in use, which `uMelt` below needs. It runs for the
        // first batch of each call too, since a program may still hold the values of another view.
        if (std::exchange(current, &program) != &program) SetUniforms(program, geometry.list.GetView(), settings);
        program.Set("uMelt", shading.melt);
        mTextures.Bind(shading.texture, kTextureUnit);
        GlSwitch(GL_CULL_FACE, !shading.twoSided);
        geometry.buffer.DrawIndexed(indices.first, indices.count);
        ++mStats.drawCalls;
        mStats.triangles += static_cast<int>(indices.count / 3);
    }
}

// Three switches give up to eight programs, each compiled when first met; blending is left out,
// being GL state.
const Program& ScenePass::ProgramFor(const Shading& shading) {
    std::string defines;
    if (shading.lit) defines += "#define LIT\n";
    if (shading.texture) defines += "#define TEXTURED\n";
    if (shading.melt > 0) defines += "#define MELT\n";
    return mPrograms.try_emplace(defines, "Shaders/Surface", defines).first->second;
}

void ScenePass::SetUniforms(const Program& program, const CameraView& view, const RenderSettings& settings) const {
    const Skybox& sky = settings.skybox;
    // A length of 50 gives 0.02; zero or less gives 0 instead of a division by zero.
    const auto perUnit = [&](std::string_view length) {
        const float units = settings.globals.GetFloat(length);
        return units > 0 ? 1 / units : 0;
    };
    program.Use();
    program.Set("uViewProjection", view.viewProjection);
    program.Set("uEye", view.position);
    program.Set("uForward", view.rotation * kForward);
    program.Set("uCurve", Vec3(view.curve, view.position.z + CameraView::kStraightDistance));
    // The second value is one over the fog's length, 1 / (70 - 20) = 0.02 for fog from 20 to 70,
    // and 0 with fog off or without perspective.
    program.Set("uFogRange",
                Vec2(sky.fogStart, settings.fog && view.perspective ? 1 / (sky.fogEnd - sky.fogStart) : 0));
    program.SetRgb("uFogColor", settings.fogColor);
    // `sunDirection` points away from the sun, hence the minus sign.
    program.Set("uToSun", -Normalized(sky.sunDirection));
    program.SetRgb("uSunColor", sky.sunColor);
    program.SetRgb("uSkyLight", sky.skyLight);
    program.SetRgb("uGroundLight", sky.groundLight);
    program.Set("uToShadow", mShadows.FromWorld());
    program.Set("uShadowFade", Vec2(ShadowMap::kFadeStart, ShadowMap::kFadeEnd));
    program.Set("uLevelShadow",
                Vec3(perUnit(kShadowMapWidth), perUnit(kShadowMapHeight), settings.globals.GetFloat(kShadowMapOffset)));
    program.Set("uTexture", kTextureUnit);
    program.Set("uShadowMap", kShadowUnit);
    program.Set("uLevelShadowMap", kLevelShadowUnit);
}

}  // namespace engine
