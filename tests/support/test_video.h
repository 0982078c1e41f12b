#pragma once

#include "engine/engine.h"
#include "engine/render/texture.h"

namespace engine {

/// Half a second each of red, green and blue.
inline std::filesystem::path TestVideo() {
    return Engine::Get().Settings().assetsDir.parent_path() / "tests/support/files/colours.mp4";
}

/// "red", "green" or "blue" when the picture is that colour from its left edge to its right, or else "other".
inline std::string ColourOf(const Texture& picture) {
    for (const auto& [name, wanted] : {std::pair{"red", Vec3(1, 0, 0)}, {"green", {0, 1, 0}}, {"blue", {0, 0, 1}}}) {
        const auto matches = [&](int x) {
            const Color pixel = picture.At(x, picture.Size().y / 2);
            return pixel.a == 1 && Distance({pixel.r, pixel.g, pixel.b}, wanted) < 0.15f;
        };
        if (matches(0) && matches(picture.Size().x - 1)) return name;
    }
    return "other";
}

}  // namespace engine
