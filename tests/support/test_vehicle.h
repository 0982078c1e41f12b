#pragma once

#include <string_view>

namespace engine {

/// The template of a bare four-wheeled body, 2 wide and 4 long with its origin on the ground, for trying out physics.
inline constexpr std::string_view kTestVehicle = R"({
  "layer": "CarBody",
  "components": {
    "RigidBody": {"mass": 1500, "angularDrag": 1, "interpolate": true},
    "BoxCollider": {"center": [0, 0.7, 0], "size": [1.8, 0.7, 4], "friction": 0}
  },
  "children": [
    {"position": [-0.9, 0.55, 1.3], "components": {"WheelCollider": {"suspensionDistance": 0.4}}},
    {"position": [0.9, 0.55, 1.3], "components": {"WheelCollider": {"suspensionDistance": 0.4}}},
    {"position": [-0.9, 0.55, -1.3], "components": {"WheelCollider": {"suspensionDistance": 0.4}}},
    {"position": [0.9, 0.55, -1.3], "components": {"WheelCollider": {"suspensionDistance": 0.4}}}
  ]
})";

}  // namespace engine
