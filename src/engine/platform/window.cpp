#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/base/error.h"

namespace engine {
namespace {

constexpr Vec2i kPhoneSize{540, 960}, kSmallestSize{180, 320};
constexpr float kDesktopShare = 0.92f;  // leaves room for the title bar

Vec2i SizeThatFits() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kPhoneSize;
    return Vec2(kPhoneSize) * std::min(static_cast<float>(desktop.h) * kDesktopShare / kPhoneSize.y, 1.f);
}

SDL_Window* Open(const WindowSettings& settings) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The renderer draws into buffers of its own.
    const Vec2i size = settings.offscreen ? kSmallestSize : settings.size.value_or(SizeThatFits());
    return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

Window::Video::Video(bool offscreen) {
    // With a window, SDL turns SIGINT and SIGTERM into the event that closing it sends.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error("There is no display to open a window on ({}).", SDL_GetError());
    // Unless it is told which driver to take, SDL falls back on one that shows nothing.
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("There is no display to open a window on.");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ClearHints();
}

Window::Window(const WindowSettings& settings)
    : mVideo(settings.offscreen),
      mWindow(Open(settings), SDL_DestroyWindow),
      mContext(mWindow ? SDL_GL_CreateContext(mWindow.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!mContext)
        throw Error("This game needs OpenGL ES 3.0, which the graphics driver does not offer ({}).", SDL_GetError());
    SDL_SetWindowMinimumSize(mWindow.get(), kSmallestSize.x, kSmallestSize.y);
    // Where it can, a late frame is shown at once instead of waiting for the next refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

Vec2i Window::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(mWindow.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::ToPixels(Vec2 point) const {
    Vec2i units;
    SDL_GetWindowSize(mWindow.get(), &units.x, &units.y);
    const Vec2 share = point / Vec2(glm::max(units, 1));
    return Vec2(share.x, 1 - share.y) * Vec2(PixelSize());
}

void Window::Present() const {
    SDL_GL_SwapWindow(mWindow.get());
}

}  // namespace engine
