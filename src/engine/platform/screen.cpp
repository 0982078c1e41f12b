/*
 * Turns a text such as 540x960 into a checked screen size.
 */
#include "engine/platform/screen.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace engine {

Vec2i Screen::ParseSize(std::string_view text) {
    constexpr int kLongestSide = 8192;
    const std::vector<std::string> sides = Split(text, "x");
    // A side that is no number becomes 0 and fails the range check. 540x960x3 would pass as 540 by
    // 3, so the sides are counted too.
    const Vec2i size(TryParseInt(sides.front()).value_or(0), TryParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || size != glm::clamp(size, 1, kLongestSide))
        throw Error("\"{}\" is not a size such as 540x960, with sides of at most {}", text, kLongestSide);
    return size;
}

}  // namespace engine
