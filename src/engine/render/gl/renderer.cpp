/*
 * Puts a frame together from several passes. Cameras with a target texture are drawn aside first;
 * the others share one world picture in order of depth, which is smoothed into the final picture
 * before the canvases go on top. The passes live in one object, made at first need, with the
 * textures, statistics and frame buffers they share. Snapshots use the buffers set aside for
 * render textures, and so leave the final picture alone.
 */
#include "engine/render/renderer.h"

#include "engine/platform/screen.h"
#include "engine/render/gl/canvas_pass.h"
#include "engine/render/gl/edge_smoothing.h"
#include "engine/render/preload.h"

namespace engine {
namespace {

// Lower depths come first and so lie beneath; the stable sort keeps the roster's order among
// equals.
std::vector<Ref<Camera>> LiveCameras() {
    std::vector<Ref<Camera>> cameras = Roster<Camera>::All();
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera->IsLive(); });
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

void ClearTo(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

class Renderer::Passes {
public:
    // Set once and relied on by the passes. The blend function suits premultiplied colours: at
    // alpha 0 the colour is added and what lies beneath stays whole.
    Passes() {
        glFrontFace(GL_CW);
        glDepthFunc(GL_LEQUAL);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    DrawStats Draw() {
        mStats = {};
        mTextures.Sweep();
        std::vector<Ref<Camera>> cameras = LiveCameras();
        // Done before the world, so that a surface there can show this frame's texture.
        for (const Ref<Camera>& camera : cameras)
            if (camera->target)
                DrawAside(*camera, camera->target->Size()).CopyToTexture(mTextures.Bind(camera->target));
        std::erase_if(cameras, [](const Ref<Camera>& camera) { return camera->target != nullptr; });
        DrawWorld(cameras);
        // The GPU starts on the world while the canvas is laid out; smoothing the world has to wait for it.
        glFlush();
        mCanvas.Prepare();
        // Either this or, with no camera, `DrawWorld` leaves the picture bound for the canvas.
        if (!cameras.empty()) mSmoothing.Apply(mWorld, mPicture);
        mCanvas.Draw();
        mTextures.Preload();
        if (mWarming && std::ranges::any_of(Roster<Preload>::All(), [](const Ref<Preload>& preload) {
                return preload->IsLive() && preload->surfaces;
            }))
            mWarming = mScene.WarmNext(mWarm);
        return mStats;
    }

    // The result is overwritten by the next call, so it has to be copied or read first.
    const FrameBuffer& DrawAside(const Camera& camera, Vec2i size) {
        mAsideWorld.Bind(size);
        ClearTo(kClear);
        mScene.DrawCamera(camera, mAsideWorld, size);
        mSmoothing.Apply(mAsideWorld, mAside);
        return mAside;
    }

    const FrameBuffer& Picture() const { return mPicture; }

private:
    /// Into `mWorld`, to be smoothed into the picture; only the world is, as the canvas has smooth edges of its own.
    /// With no camera the picture is cleared instead.
    void DrawWorld(std::span<const Ref<Camera>> cameras) {
        const Vec2i size = Screen::Size();
        // A first camera that clears depth alone would otherwise show colours of the last frame;
        // the other kinds of clear fill every pixel in `DrawCamera`.
        if (cameras.empty() || cameras.front()->clear == Clear::Depth) {
            (cameras.empty() ? mPicture : mWorld).Bind(size);
            ClearTo(kBlack);
        }
        for (const Ref<Camera>& camera : cameras) mScene.DrawCamera(*camera, mWorld, size);
    }

    // The passes hold references to these two, which are declared first so as to outlive them.
    DrawStats mStats;
    TextureCache mTextures;
    ScenePass mScene{mTextures, mStats};
    CanvasPass mCanvas{mTextures, mScene, mStats};
    EdgeSmoothing mSmoothing;
    FrameBuffer mWorld{FrameBuffer::Colors::Sampled}, mPicture;
    FrameBuffer mAsideWorld{FrameBuffer::Colors::Sampled}, mAside;  ///< for render textures and snapshots
    FrameBuffer mWarm;                                              ///< out of sight, for `Preload::surfaces`
    bool mWarming = true;
};

Renderer::Renderer(const Window& /*window*/) {
    Camera::sTakeSnapshot = [this](const Camera& camera, Vec2i size) { return Ready().DrawAside(camera, size).Read(); };
}

// The hook captures this renderer, so it must not outlast it.
Renderer::~Renderer() {
    Camera::sTakeSnapshot = nullptr;
}

// Making the passes calls GL, so the first use needs a current context.
Renderer::Passes& Renderer::Ready() {
    if (!mPasses) mPasses = std::make_unique<Passes>();
    return *mPasses;
}

DrawStats Renderer::Draw() {
    return Ready().Draw();
}

// Blocks until the GPU is done, where `glFlush` would merely send the work off.
void Renderer::Wait() const {
    glFinish();
}

Texture Renderer::Read() {
    return Ready().Picture().Read();
}

void Renderer::CopyToWindow() {
    Ready().Picture().CopyToWindow();
}

}  // namespace engine
