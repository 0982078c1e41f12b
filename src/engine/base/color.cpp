/*
 * Reads colours from text, either hex digits after a '#' or a name in any letter case. Both ways
 * end in one packed RGBA number that is split into bytes. Anything else gives nothing.
 */
#include "engine/base/color.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/base/strings.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"black", 0x000000},  {"white", 0xffffff}, {"grey", 0x808080},    {"red", 0xff0000},
    {"green", 0x008000},  {"lime", 0x00ff00},  {"blue", 0x0000ff},    {"yellow", 0xffff00},
    {"orange", 0xffa500}, {"cyan", 0x00ffff},  {"magenta", 0xff00ff}, {"purple", 0x800080}};

Color FromRgba(uint32_t rgba) {
    const auto byte = [&](int shift) { return static_cast<float>((rgba >> shift) & 0xffU); };
    return Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

Color FromRgb(uint32_t rgb) {
    // Adds full alpha as the lowest byte: 0xffa500 becomes 0xffa500ff.
    return FromRgba(rgb << 8U | 0xffU);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        const std::string lower = ToLower(text);
        for (const auto& [name, rgb] : kNamedColors)
            if (name == lower) return FromRgb(rgb);
        return std::nullopt;
    }
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12345g" is refused. Eight
    // digits just fill 32 bits and cannot overflow.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    return text.size() == 7 ? FromRgb(digits) : FromRgba(digits);
}

}  // namespace engine
