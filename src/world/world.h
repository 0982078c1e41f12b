#pragma once

#include "vehicles/vehicles.h"

/// The road: level files, streaming, waves and map elements.
namespace world {

using namespace vehicles;

/// Lets templates name this folder's components.
void RegisterComponents();

}  // namespace world
