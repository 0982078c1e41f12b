#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"

namespace engine {

/// What lies behind everything, and the light that comes with it (docs/rendering.md).
struct Skybox {
    struct Stop {
        float elevation = 0;  ///< degrees above level
        Color color;
    };

    std::vector<Stop> gradient{{-12, {0.81f, 0.92f, 1}}, {25, {0.35f, 0.68f, 1}}};  ///< ascending
    std::string backdrop;                   ///< a model that stays centred on the camera, or empty
    Vec3 sunDirection{0.45f, -0.8f, 0.4f};  ///< the way that the light travels
    Color sunColor = Color::FromBytes(0x8a, 0x7a, 0x5c);
    Color skyLight = Color::FromBytes(0xa3, 0xb0, 0xd1);     ///< on faces that look up
    Color groundLight = Color::FromBytes(0x8f, 0x87, 0x94);  ///< on faces that look down
    float fogStart = 60, fogEnd = 150;                       ///< distances from the camera

    /// A JSON resource; use `Resources::Load<Skybox>`.
    static Skybox Load(std::string_view path);
    Color ColorAt(float elevation) const;
    void Describe(Fields& fields);
};

/// The global shader values that the renderer reads.
inline constexpr std::string_view kWorldCurvedX = "_Global_WorldCurved_X";
inline constexpr std::string_view kWorldCurvedZ = "_Global_WorldCurved_Z";
inline constexpr std::string_view kShadowMap = "_Global_ShadowMap";
inline constexpr std::string_view kShadowMapWidth = "_Global_ShadowMap_Width";
inline constexpr std::string_view kShadowMapHeight = "_Global_ShadowMap_Height";
inline constexpr std::string_view kShadowMapOffset = "_Global_ShadowMap_Offset";

/// What holds for the whole picture: `RenderSettings::Get().fogColor = ...`.
struct RenderSettings {
    Skybox skybox;
    bool fog = true;
    Color fogColor{0.81f, 0.92f, 1};
    /// Whether the ground shows the shadow map in `globals`, which outlives the level that set it.
    bool levelShadows = true;
    ShaderValues globals;

    static RenderSettings& Get() { return Service<RenderSettings>(); }
    /// By resource path.
    void SetSkybox(std::string_view path);
};

/// Gives a scene its sky, fog and curve when it is created.
class Environment : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    std::string mSkybox;
    std::optional<Color> mFogColor;
    Vec2 mCurve;
    bool mFog = true;
    bool mLevelShadows = true;
};

}  // namespace engine
