#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace engine {

/// Numbers and textures by name, for a material or for all of them. One never set reads as 0 or null.
struct ShaderValues {
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, TextureRef, std::less<>> textures;

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { floats[std::string(name)] = value; }
    TextureRef GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, TextureRef texture) { textures[std::string(name)] = std::move(texture); }
};

/// A material's float: 0 is solid, 1 melted away.
inline constexpr std::string_view kMeltComplete = "_MeltComplete";

enum class Blend { Opaque, Alpha, Additive };
constexpr auto EnumNames(Blend) {
    return NameList("opaque", "alpha", "additive");
}

/// How a surface is shaded. Each renderer has its own copy, so a change touches nothing else.
struct Material : ShaderValues {
    Color color;  ///< multiplies the vertex colours and the texture
    TextureRef texture;
    Vec2 textureScale{1};
    Vec2 textureOffset;  ///< in shares of the picture; +y shows what lies higher up
    Blend blend = Blend::Opaque;
    float gloss = 0;  ///< 0 matt, 1 polished
    bool unlit = false;
    bool twoSided = false;

    /// A JSON resource; use `Resources::Load<Material>`.
    static Material Load(std::string_view path);
};

/// An object laid over the present values, or the resource path of a whole material.
void Transfer(const Field& field, Material& material);

}  // namespace engine
