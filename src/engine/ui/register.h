#pragma once

namespace engine {

/// Lets templates name the canvas's components.
void RegisterCanvasComponents();

}  // namespace engine
