#pragma once

#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace engine {

/// A renderer that needs no display, for tools and tests.
class Offscreen : private Window, public Renderer {
public:
    Offscreen() : Window({.offscreen = true}), Renderer(static_cast<const Window&>(*this)) {}

    /// Draws the present frame.
    Texture Capture() {
        Draw();
        return Read();
    }
};

}  // namespace engine
