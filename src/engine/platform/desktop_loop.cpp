#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/audio/audio_output.h"
#include "engine/platform/desktop.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;
using Moment = std::chrono::time_point<std::chrono::steady_clock, Seconds>;

/// After a longer hitch, such as a scene's load, the game goes on from where it was.
constexpr Seconds kLongestFrame{0.1};

/// Holds the frames to a rate, and measures them.
class Pacer {
public:
    /// Waits until the next frame is due, and returns its length in seconds.
    float NextFrame(int rate) {
        const Seconds period(1.0 / std::max(rate, 1));
        const Moment previous = mFrameStart;
        // A frame that is on time starts at its planned moment, so that the jitter of sleeping is never seen.
        mFrameStart = std::max<Moment>(previous + period, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(mFrameStart);
        return static_cast<float>(std::min(mFrameStart - previous, kLongestFrame).count());
    }

private:
    Moment mFrameStart = std::chrono::steady_clock::now();
};

void OnKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (event.state == SDL_RELEASED) {
        // As on a phone, going back waits for the release.
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::PressKey(Key::Back);
    } else if (key == SDLK_BACKSPACE) {
        Input::PressKey(Key::Backspace);
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        Input::PressKey(Key::Enter);
    }
}

/// SDL reports the first finger on a touch screen as the left button.
void OnButton(const SDL_MouseButtonEvent& event, const Window& window) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_RIGHT) Input::SetRightButton(down);
    if (event.button != SDL_BUTTON_LEFT) return;
    down ? Input::FingerDown(window.ToPixels({event.x, event.y})) : Input::FingerUp();
}

void OnWindowEvent(const SDL_WindowEvent& event, Engine& engine) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocus(true);
    if (event.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    // The release would go to another window.
    if (Input::IsFingerDown()) Input::FingerUp();
    engine.SetFocus(false);
}

void OnEvent(const SDL_Event& event, Engine& engine, const Window& window) {
    switch (event.type) {
        case SDL_QUIT: engine.RequestQuit(); break;
        case SDL_WINDOWEVENT: OnWindowEvent(event.window, engine); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: OnKey(event.key); break;
        case SDL_TEXTINPUT: Input::Type(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: OnButton(event.button, window); break;
        case SDL_MOUSEWHEEL: Input::TurnWheel(event.wheel.preciseY); break;
        case SDL_MOUSEMOTION:
            if (!engine.HasFocus()) break;
            Input::FingerMove(window.ToPixels({event.motion.x, event.motion.y}));
            Input::MoveMouse({event.motion.xrel, -event.motion.yrel});
            break;
        default: break;
    }
}

void OfferKeyboard(bool wanted) {
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

void RunInWindow(Engine& engine, const Window& window) {
    constexpr int kIdleRate = 10;  // keeps the picture whole while other windows pass over it
    Renderer renderer(window);
    AudioOutput audio;
    Pacer pacer;
    while (!engine.QuitRequested()) {
        const bool wasRunning = engine.HasFocus();
        const float seconds = pacer.NextFrame(wasRunning ? engine.TargetFrameRate() : kIdleRate);
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) OnEvent(event, engine, window);
        Screen::SetSize(window.PixelSize());
        if (wasRunning && engine.HasFocus()) engine.Frame(seconds);
        OfferKeyboard(Input::WantsText());
        audio.Update();
        renderer.Draw();
        renderer.CopyToWindow();
        window.Present();
    }
}

}  // namespace engine
