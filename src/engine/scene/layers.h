#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// One bit a layer.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << static_cast<unsigned>(layer);
}

/// The names of the layers, from the resource "Settings/Layers".
class Layers {
public:
    static constexpr int kCount = 32;

    Layers();

    static std::optional<int> Find(std::string_view name);
    /// These raise an error for a name that is no layer.
    static int Named(std::string_view name);
    static LayerMask Mask(std::initializer_list<std::string_view> names);

private:
    std::map<std::string, int, std::less<>> mNumbers;
};

}  // namespace engine
