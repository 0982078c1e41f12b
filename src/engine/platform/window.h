#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title;
    std::optional<Vec2i> size;  ///< in the desktop's units; unset, a phone's shape that fits the desktop
    bool offscreen = false;     ///< shows nothing and needs no display
};

/// A resizable window with a current OpenGL ES 3.0 context. One exists at a time.
class Window {
public:
    /// Raises an error, in words for the player, when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowSettings& settings);

    Vec2i PixelSize() const;
    /// From the desktop's units, which count from the top left, to pixels from the bottom left.
    Vec2 ToPixels(Vec2 point) const;
    /// Shows what was drawn.
    void Present() const;

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
        Video(const Video&) = delete;
    };

    Video mVideo;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
    std::unique_ptr<void, void (*)(void*)> mContext;
};

}  // namespace engine
