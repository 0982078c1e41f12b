#pragma once

#include "engine/scene/fields.h"

namespace engine {

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
constexpr auto EnumNames(Align) {
    return NameList("TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight");
}

/// The share of the spare room that lies to the left of and below what is aligned.
constexpr Vec2 SpareShare(Align align) {
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return Vec2(column, 2 - row) * 0.5f;
}

}  // namespace engine
