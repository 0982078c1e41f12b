#pragma once

#include <memory>

#include "engine/render/draw_stats.h"
#include "engine/render/texture.h"

namespace engine {

class Window;

/// Draws the running engine's scene. It only reads the scene, and may outlive one engine and go on with the next.
class Renderer {
public:
    /// The window holds the GL context, and must outlive the renderer.
    explicit Renderer(const Window& window);
    ~Renderer();

    /// Draws every camera and then the canvases, into a picture of the screen's size.
    DrawStats Draw();
    /// Waits until the GPU has finished.
    void Wait() const;
    /// The picture last drawn.
    Texture Read();
    void CopyToWindow();

private:
    class Passes;
    /// The shaders are resources, so the passes are made when first needed, once an engine runs.
    Passes& Ready();

    std::unique_ptr<Passes> mPasses;
};

}  // namespace engine
