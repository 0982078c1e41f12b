#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/service.h"

namespace engine {

enum class Key { Back, Backspace, Enter };

struct FingerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;
    Vec2 position;
};

/// What the player does, in pixels from the bottom left of the screen. The window or the test driver reports it between
/// frames, and the game reads it during the next one. There is one finger; the mouse's left button stands for it.
class Input {
public:
    // ---- Reporting ----

    static void FingerDown(Vec2 position);
    /// Also while the finger is up, as a mouse hovers.
    static void FingerMove(Vec2 position);
    static void FingerUp();
    static void PressKey(Key key) { Coming().keys.push_back(key); }
    /// UTF-8.
    static void Type(std::string_view text) { Coming().typed += text; }
    static void MoveMouse(Vec2 pixels) { Coming().mouseMotion += pixels; }
    /// Positive away from the player.
    static void TurnWheel(float notches) { Coming().wheel += notches; }
    static void SetRightButton(bool held) { Service<Input>().mRightButton = held; }

    // ---- Reading ----

    static bool IsFingerDown() { return Service<Input>().mFingerDown; }
    static Vec2 FingerPosition() { return Service<Input>().mFingerPosition; }
    static bool IsRightButtonHeld() { return Service<Input>().mRightButton; }
    // These hold for one frame.
    static const std::vector<FingerEvent>& FingerEvents() { return Current().finger; }
    static int TimesPressed(Key key) { return static_cast<int>(std::ranges::count(Current().keys, key)); }
    static bool WasPressed(Key key) { return TimesPressed(key) > 0; }
    static const std::string& Typed() { return Current().typed; }
    static Vec2 MouseMotion() { return Current().mouseMotion; }
    static float Wheel() { return Current().wheel; }

    /// An input field is being edited, so the window should offer a keyboard.
    static bool WantsText() { return Service<Input>().mWantsText; }
    static void SetWantsText(bool wanted) { Service<Input>().mWantsText = wanted; }

    /// Makes what was reported since the last frame the present input.
    void BeginFrame() { mCurrent = std::exchange(mComing, {}); }

private:
    struct Happenings {
        std::vector<FingerEvent> finger;
        std::vector<Key> keys;
        std::string typed;
        Vec2 mouseMotion;
        float wheel = 0;
    };
    static Happenings& Coming() { return Service<Input>().mComing; }
    static const Happenings& Current() { return Service<Input>().mCurrent; }

    Happenings mComing, mCurrent;
    Vec2 mFingerPosition;
    bool mFingerDown = false;
    bool mRightButton = false;
    bool mWantsText = false;
};

}  // namespace engine
