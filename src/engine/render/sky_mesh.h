#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/render_settings.h"

namespace engine {

/// A view that turns as `view` does, from the origin, and reaches as far as any backdrop.
CameraView SkyView(const CameraView& view);
/// The backdrop, and the dome of the gradient behind it.
void AddSky(const Skybox& skybox, DrawList& list);

}  // namespace engine
