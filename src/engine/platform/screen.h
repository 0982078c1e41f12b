#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/service.h"

namespace engine {

/// The screen as the simulation knows it, in pixels from the bottom left. The window or the test driver sets it.
class Screen {
public:
    static Vec2i Size() { return Service<Screen>().mSize; }
    static void SetSize(Vec2i size) { Service<Screen>().mSize = glm::max(size, 1); }
    /// Reads "540x960"; anything else raises an error.
    static Vec2i ParseSize(std::string_view text);
    /// Width over height.
    static float Aspect() { return static_cast<float>(Size().x) / static_cast<float>(Size().y); }

    /// The part that no notch or rounded corner covers.
    static Rect SafeArea() { return Service<Screen>().mSafeArea.value_or(Rect{{}, Size()}); }
    static void SetSafeArea(Rect area) { Service<Screen>().mSafeArea = area; }

private:
    Vec2i mSize{540, 960};
    std::optional<Rect> mSafeArea;
};

}  // namespace engine
