/*
 * Reads a sky from a JSON resource and puts it in the settings shared by the whole picture.
 * `Environment` does so when it is created, and `SetSkybox` can replace the sky later. The checks
 * in `Skybox::Describe` uphold what `ColorAt` relies on: a gradient with at least one stop, in
 * ascending order.
 */
#include "engine/render/render_settings.h"

#include "engine/scene/resources.h"

namespace engine {

// Not in an unnamed namespace: the fields find a `Transfer` by the namespace of what it fills.
static void Transfer(const Field& field, Skybox::Stop& stop) {  // NOLINT(misc-use-anonymous-namespace)
    if (field.ListSize(2) != 2) field.Fail("expected an elevation and a colour");
    Transfer(field.Element(0), stop.elevation);
    Transfer(field.Element(1), stop.color);
}

Skybox Skybox::Load(std::string_view path) {
    Skybox skybox;
    ReadResource(path, skybox);
    return skybox;
}

// Blends the stops on either side; beyond the gradient, the colour of its end stop holds. With the
// default stops at -12 and 25, an elevation of 6.5 is 18.5 / 37 of the way up, so it gets half of
// each colour.
Color Skybox::ColorAt(float elevation) const {
    const auto above = std::ranges::upper_bound(gradient, elevation, {}, &Stop::elevation);
    if (above == gradient.begin()) return above->color;
    const Stop& below = *std::prev(above);
    if (above == gradient.end()) return below.color;
    return Lerp(below.color, above->color, InverseLerp(below.elevation, above->elevation, elevation));
}

void Skybox::Describe(Fields& fields) {
    fields("gradient", gradient);
    fields("backdrop", backdrop);
    fields("sunDirection", sunDirection);
    fields("sunColor", sunColor);
    fields("skyLight", skyLight);
    fields("groundLight", groundLight);
    fields("fogStart", fogStart);
    fields("fogEnd", fogEnd);
    fields.Require(!gradient.empty() && std::ranges::is_sorted(gradient, {}, &Stop::elevation),
                   "the gradient needs stops, in ascending order");
    fields.Require(sunDirection.y < 0, "the sun must shine downward");
    fields.Require(fogEnd > fogStart, "the fog must end beyond its start");
}

// Only the sky changes: `fogColor` keeps its value, even where it came from the former gradient.
void RenderSettings::SetSkybox(std::string_view path) {
    skybox = *Resources::Load<Skybox>(path);
}

void Environment::Describe(Fields& fields) {
    fields("skybox", mSkybox);
    fields("fogColor", mFogColor);
    fields("fog", mFog);
    fields("curve", mCurve);
    fields("levelShadows", mLevelShadows);
}

void Environment::OnCreate() {
    RenderSettings& settings = RenderSettings::Get();
    settings.skybox = mSkybox.empty() ? Skybox{} : *Resources::Load<Skybox>(mSkybox);
    settings.fog = mFog;
    // Must follow the sky's assignment, since an unset fog colour falls back to that sky's lowest
    // stop.
    settings.fogColor = mFogColor.value_or(settings.skybox.gradient.front().color);
    settings.levelShadows = mLevelShadows;
    settings.globals.SetFloat(kWorldCurvedX, mCurve.x);
    settings.globals.SetFloat(kWorldCurvedZ, mCurve.y);
}

}  // namespace engine
