/*
 * A plain colour value whose arithmetic works on each component, alpha included. Nothing here
 * clamps, so results can leave the range from 0 to 1.
 */
#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// sRGB red, green and blue with straight alpha, each from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Takes 0 to 255, so 51 becomes 0.2.
    static constexpr Color FromBytes(float r, float g, float b, float a = 255) {
        return {r / 255, g / 255, b / 255, a / 255};
    }
    /// Reads "#rrggbb", "#rrggbbaa" or a common colour name.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // 0.8 plus 0.5 stays 1.3, and adding two opaque colours gives an alpha of 2.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Fades alpha too; use `WithAlpha` to set it alone.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
